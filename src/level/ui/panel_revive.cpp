/*
 * Runs the offer from SetTime to one of three ends: the countdown lapses, the player declines, or
 * a video is rewarded and the hero revives. The first two fail the level and quit, and both
 * buttons stop the countdown so that it cannot end the level as well.
 */
#include "level/ui/panel_revive.h"

#include <fmt/format.h>

#include "core/animation/game_extension.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "level/game_controller.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {

void PanelRevive::Describe(Schema<PanelRevive>& schema) {
    schema.Field("m_textTime", &PanelRevive::m_textTime).Required();
    schema.Handler("ReviveOnclick", &PanelRevive::ReviveOnclick);
    schema.Handler("CloseOnclick", &PanelRevive::CloseOnclick);
}

void PanelRevive::OnStart() {
    if (const Object* hero = Owner().Find("content/avatar/player")) {
        GameExtension::SetSkin(hero->Require<Figure>(), std::to_string(MainModel::currentSkin()));
    }
}

void PanelRevive::SetTime(int seconds) {
    // Replaces a countdown that is still running, so two never write the same label.
    Restart(m_countdown, ICountDown(seconds));
}

Routine PanelRevive::ICountDown(int seconds) {
    // From 3 it shows (3), (2) and (1) for a second each, then fails the level without showing 0.
    // A start of 0 or less fails at once.
    for (; seconds > 0; --seconds) {
        m_textTime->text = fmt::format("({})", seconds);
        co_await Seconds(1);
    }
    GameController::FailLevel();
    GameController::Quit(QuitGameReason::Fail);
}

void PanelRevive::ReviveOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Otherwise the offer could lapse while the video is playing.
    m_countdown.Stop();
    AdsManager::Instance->ShowVideoReward({this, &PanelRevive::OnRewarded});
}

void PanelRevive::OnRewarded() {
    GameController::Revive();
    SetActive(false);
    TrackingManager::ReviveLevel(MainModel::GetMapLevel());
}

void PanelRevive::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    m_countdown.Stop();
    Owner().SetLocalScale(0);  // Out of sight, yet active for the wait below.
    GameController::FailLevel();
    After(0.5f, [] { GameController::Quit(QuitGameReason::Fail); });
}

}  // namespace stone
