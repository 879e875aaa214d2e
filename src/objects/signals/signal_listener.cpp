/*
 * Filters the shared trigger event by key and passes matching signals to `OnSignal`. The switched
 * variant ignores the signal's value and flips its state, then shows it through `Apply`.
 */
#include "objects/signals/signal_listener.h"

#include "core/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"

namespace stone {

void SignalListener::Describe(Schema<SignalListener>& schema) {
    schema.Field("m_key", &SignalListener::m_key);
}

void SignalListener::ListenForKey() {
    Listen(GameController::triggerEvent, [this](const std::string& key, bool state) {
        if (key == m_key) OnSignal(state);
    });
}

void SignalListener::StartSound(std::string_view clipName, Vec2 position) {
    if (!m_sound) m_sound = SoundManager::PlaySound3D(clipName, kHearing, /*loop=*/true, position);
}

void SignalListener::StopSound() {
    // The reference is emptied as well, so that `StartSound` can start the motor again.
    Destroy(std::exchange(m_sound, nullptr));
}

void SwitchedListener::Describe(Schema<SwitchedListener>& schema) {
    schema.Extends<SignalListener>();
    schema.Field("m_isOn", &SwitchedListener::m_isOn);
}

void SwitchedListener::OnCreate() {
    SignalListener::OnCreate();
    m_state = m_isOn;
}

void SwitchedListener::OnStart() {
    After(0, [this] { Apply(); });
}

void SwitchedListener::OnSignal(bool /*state*/) {
    // Two signals bring it back to where it was, even if both carry true.
    m_state = !m_state;
    Apply();
}

}  // namespace stone
