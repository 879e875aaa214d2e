#pragma once

#include "objects/signals/signal_listener.h"

namespace stone {

class Figure;

/// A gate that slides up or down again at every signal, whatever its state.
class ObjectDoor : public SignalListener {
public:
    static void Describe(Schema<ObjectDoor>& schema);

    void Open();
    void Close();

private:
    void OnCreate() override;
    void OnSignal(bool state) override;
    void Slide(float y, std::string_view animation);

    float m_time = 1;
    float m_distance = 4;
    Ref<Object> m_door;
    Ref<Collider> m_collider;  ///< Blocks until the gate is wholly open.
    Ref<Figure> m_spine;
    Vec2 m_starPos;
    bool m_state = false;  ///< Open, or opening
};

/// A barrier of light that every signal switches, whatever its state.
class ObjectDoorLaser : public SwitchedListener {
public:
    static void Describe(Schema<ObjectDoorLaser>& schema);

    /// Switches the beam on.
    void Open() { Switch("on", "on_idle", true); }
    void Close() { Switch("off", "idle", false); }

private:
    void Apply() override;
    void Switch(std::string_view change, std::string_view rest, bool beam);

    Ref<Object> m_body;
    Ref<Figure> m_spine;
};

/// Opens once: when the hero brings its key, or at any signal of that key.
class ObjectDoorKey : public SignalListener {
public:
    static void Describe(Schema<ObjectDoorKey>& schema);

private:
    /// It hears its key from its start on.
    void OnCreate() override {}
    void OnStart() override { ListenForKey(); }
    void OnTriggerStay(Collider& other) override;
    void OnSignal(bool state) override;
    Routine WaitingOpen();

    Ref<Object> m_top;
    Ref<Object> m_bot;
    Ref<Collider> m_topCollider;
    Ref<Collider> m_botCollider;
    Ref<Object> m_center;  ///< The lock
    bool m_stop = false;
    bool m_trigger = false;  ///< The key is on its way.
};

}  // namespace stone
