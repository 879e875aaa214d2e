#pragma once

#include <optional>

#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace stone {

class Toggle;

/// The game is paused for exactly as long as this panel is shown.
class PanelPause : public Component {
public:
    static void Describe(Schema<PanelPause>& schema);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void RestartOnclick();
    void HomeOnclick();
    void CloseOnclick();
    void SkipLevelOnclick();
    void OnSkipRewarded();
    void MusicOnclick();
    void SoundOnclick();
    void VibrationOnclick();

    Ref<Toggle> m_music;
    Ref<Toggle> m_sound;
    std::optional<TimeWarp> m_standstill;
};

}  // namespace stone
