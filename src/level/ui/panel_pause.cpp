/*
 * Ties the pause to the panel's own visibility: OnEnable stops time and sets the paused flag, and
 * OnDisable undoes both. The buttons therefore only have to hide the panel to let the game run on.
 * Music and sound are read from SoundManager at the start and written back at each click.
 */
#include "level/ui/panel_pause.h"

#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/toggle.h"
#include "level/game_controller.h"
#include "services/ads_manager.h"

namespace stone {

void PanelPause::Describe(Schema<PanelPause>& schema) {
    schema.Field("m_music", &PanelPause::m_music).Required();
    schema.Field("m_sound", &PanelPause::m_sound).Required();
    schema.Handler("RestartOnclick", &PanelPause::RestartOnclick);
    schema.Handler("HomeOnclick", &PanelPause::HomeOnclick);
    schema.Handler("CloseOnclick", &PanelPause::CloseOnclick);
    schema.Handler("SkipLevelOnclick", &PanelPause::SkipLevelOnclick);
    schema.Handler("MusicOnclick", &PanelPause::MusicOnclick);
    schema.Handler("SoundOnclick", &PanelPause::SoundOnclick);
    schema.Handler("VibrationOnclick", &PanelPause::VibrationOnclick);
}

void PanelPause::OnStart() {
    m_music->SetOn(SoundManager::IsMusicOn());
    m_sound->SetOn(SoundManager::IsSoundOn());
}

void PanelPause::OnEnable() {
    // Held until OnDisable resets it; a time scale of 0 stands still.
    m_standstill.emplace(0);
    MainModel::paused = true;
}

void PanelPause::OnDisable() {
    m_standstill.reset();
    MainModel::paused = false;
}

void PanelPause::RestartOnclick() {
    // Closing comes first, so that the pause is lifted before the level restarts.
    CloseOnclick();
    GameController::RestartGame();
}

void PanelPause::HomeOnclick() {
    CloseOnclick();
    GameController::QuitLevel();
}

void PanelPause::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    SetActive(false);
}

void PanelPause::SkipLevelOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The panel stays open during the video, which keeps the game paused until the reward arrives.
    AdsManager::Instance->ShowVideoReward({this, &PanelPause::OnSkipRewarded});
}

void PanelPause::OnSkipRewarded() {
    GameController::SkipLevel();
    SetActive(false);
}

void PanelPause::MusicOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // The toggle says "on" and the call takes "mute", hence the negation.
    SoundManager::MuteMusic(!m_music->IsOn(), true);
}

void PanelPause::SoundOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    SoundManager::MuteSound(!m_sound->IsOn(), true);
}

void PanelPause::VibrationOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
}

}  // namespace stone
