#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// The sources of the keyed signal that exist only to raise it.

namespace stone {

class Figure;

/// The hero, a box or a roller: what presses plates and travels by lift and teleport.
bool IsLoad(const Collider& collider);

/// A lever that swings under physics. Only the one that the hero touched last signals; those that share its sync key
/// copy it.
class ObjectSwitch : public Component {
public:
    static void Describe(Schema<ObjectSwitch>& schema);

    /// Leans the arm to the side on which it is off.
    void InitDirection();

private:
    void OnAuthor() override { InitDirection(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void SetOn(bool on);
    void OnSync(const ObjectSwitch& master);

    static inline Event<const ObjectSwitch&> s_syncTransformEvent;
    static inline Event<const ObjectSwitch&> s_masterEvent;

    std::vector<std::string> m_keys;
    std::string m_syncKey = "SYNC-KEY-1";
    bool m_invert = false;  ///< It is on when it leans right, not left.
    Ref<Object> m_switchJoin;
    Ref<Object> m_switchIcon;
    bool m_on = false;
    bool m_master = false;
};

/// The part of a lever that the hero can stand on.
class ObjectSwitchChild : public Component {
private:
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

/// A plate: signals true under its first load, and false when the last one has left.
class ObjectSwitchPress : public Component {
public:
    static void Describe(Schema<ObjectSwitchPress>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetOn(bool on);

    std::string m_key;
    bool m_on = false;
    std::vector<Ref<Collider>> m_colliders;
};

/// An area that signals once, when the hero enters it.
class ObjectTrigger : public Component {
public:
    static void Describe(Schema<ObjectTrigger>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    std::string m_key;
    bool m_value = true;
};

}  // namespace stone
