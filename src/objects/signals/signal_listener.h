#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace stone {

/// The base of what the keyed signal drives: doors, lifts and arms.
class SignalListener : public Component {
public:
    static void Describe(Schema<SignalListener>& schema);

protected:
    static constexpr float kHearing = 10;

    void OnCreate() override { ListenForKey(); }
    /// Only for signals of its own key.
    virtual void OnSignal(bool state) = 0;
    void ListenForKey();

    /// Starts the looping sound of its motor, unless that is running.
    void StartSound(std::string_view clipName, Vec2 position);
    void StopSound();

    std::string m_key;
    Ref<Object> m_sound;
};

/// Each signal of its key switches it over, whatever the signal says. It starts as `m_isOn` says, and shows its state
/// from the first frame on.
class SwitchedListener : public SignalListener {
public:
    static void Describe(Schema<SwitchedListener>& schema);

protected:
    bool IsOn() const { return m_state; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSignal(bool state) override;
    /// Shows `IsOn`.
    virtual void Apply() = 0;

    bool m_isOn = false;  ///< At the start of the level
    bool m_state = false;
};

}  // namespace stone
