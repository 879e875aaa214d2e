/*
 * Runs the part of a level's display that both modes share, from subscribing to closing. On start
 * it connects the common events, lets the subclass add its own, and only then initialises
 * GameController. The loaded event finds the hero and opens the circle on it, and the end of that
 * opening marks the display ready. Closing clears that mark, so the circle follows the hero again.
 */
#include "level/ui/level_display.h"

#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "level/game_controller.h"
#include "level/hero/player.h"
#include "level/ui/bars.h"
#include "level/ui/key_displays.h"
#include "level/ui/network_check.h"
#include "level/ui/notice_banner.h"
#include "level/ui/panel_boost_items.h"
#include "level/ui/trial_badge.h"

namespace stone {

void LevelDisplay::Describe(Schema<LevelDisplay>& schema) {
    schema.Field("m_playerBar", &LevelDisplay::m_playerBar).Required();
    schema.Field("m_bossBar", &LevelDisplay::m_bossBar).Required();
    schema.Field("m_panelPause", &LevelDisplay::m_panelPause).Required();
    schema.Field("m_panelRevive", &LevelDisplay::m_panelRevive).Required();
    schema.Field("m_panelBoostItems", &LevelDisplay::m_panelBoostItems).Required();
    schema.Field("m_objectTreasureKeys", &LevelDisplay::m_objectTreasureKeys).Required();
    schema.Field("m_gun", &LevelDisplay::m_gun).Required();
    schema.Field("m_noVideoAds", &LevelDisplay::m_noVideoAds).Required();
    schema.Field("m_networkCheck", &LevelDisplay::m_networkCheck).Required();
}

void LevelDisplay::OnStart() {
    // Without a loaded config nothing is subscribed or initialised, and the late update stays idle
    // because no hero is set.
    if (!MainController::ConfigLoaded()) return;
    m_panelBoostItems->Init();

    Listen(GameController::initUIEvent, [this] { m_playerBar->ShowSkin(MainModel::currentSkin()); });
    Listen(GameController::levelLoadedEvent, &LevelDisplay::OnLevelLoaded);
    Listen(GameController::updateHealthEvent, [this](float remain, bool) { m_playerBar->SetHealth(remain); });
    Listen(GameController::updateBossHpEvent, [this](float remain) { m_bossBar->SetHealth(remain); });
    Listen(GameController::updateHeartEvent,
           [this](int hearts, std::optional<Vec2> itemPos) { m_playerBar->ShowHearts(hearts, itemPos); });
    // Both revival hearts fly to the save point: this one leaves from the portrait, the pet's from
    // the pet.
    Listen(GameController::buffHeartEvent,
           [this](Vec2 savePoint) { m_playerBar->BuffHeart(savePoint, m_playerBar->Avatar().Position()); });
    Listen(GameController::buffPetHeartEvent,
           [this](Vec2 savePoint, Vec2 petPoint) { m_playerBar->BuffHeart(savePoint, petPoint); });
    Listen(MainController::noticeEvent, [this](const std::string& message) { m_noVideoAds->Show(message); });
    Listen(MainController::changeSkinEvent, [this](int, int skin) { m_playerBar->ShowSkin(skin); });
    ListenToLevel();

    // Comes after all subscriptions, the subclass's included, so that events sent during
    // initialisation find their listeners.
    GameController::Init();
    OnLevelStarted();
}

void LevelDisplay::OnLateUpdate() {
    // Needed only while the circle opens or closes. Following the hero in every late update keeps
    // the circle centred if the hero moves meanwhile, and the second test covers the time before a
    // hero is found.
    if (!m_ready && m_player) GameController::UpdatePositionMask(m_player->Position() + m_bonusMaskPos);
}

void LevelDisplay::OnLevelLoaded() {
    const Player* hero = Player::Find();
    // The circle has nothing to open on without a hero, so the level is left at once.
    if (!hero) {
        GameController::QuitLevel();
        return;
    }
    m_player = hero->Owner();
    m_bonusMaskPos = kChestOffset;
    GameController::SceneIn(m_player->Position() + m_bonusMaskPos, {this, &LevelDisplay::OnOpened});
}

void LevelDisplay::OnOpened() {
    // Reached when the circle has opened; from here the late update leaves the mask alone until
    // SceneOut.
    m_ready = true;
    m_networkCheck->Begin();
    GameController::Ready();
}

void LevelDisplay::OnPauseClick() {
    // From the goal on the level is stored as won, and only its completion, which pays for it, may close it.
    if (m_closing || MainModel::goalReached) return;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    m_panelPause->SetActive(true);
}

void LevelDisplay::ShowBoss(const Sprite* avatar) {
    SoundManager::StopMusic();
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_BOSS, /*loop=*/true, /*music=*/true);
    m_bossBar->SetActive(true);
    // With no avatar given, the portrait keeps the sprite it has.
    if (avatar) m_bossBar->Avatar().SetSpriteAtNativeSize(avatar);
}

void LevelDisplay::ReadyPlayUnlessBoss() const {
    // The bar's active state doubles as the sign that a boss has appeared, since ShowBoss switches
    // it on.
    if (!m_bossBar->Owner().IsActiveSelf()) GameController::ReadyPlay();
}

void LevelDisplay::SceneOut(QuitGameReason reason, Vec2 bonusMaskPos) {
    m_bonusMaskPos = bonusMaskPos;
    // Lets the late update move the circle again, now with the new offset. The closing flag is not
    // cleared in this class, so the pause button stays without effect from here on.
    m_ready = false;
    m_closing = true;
    GameController::StopPlayer();
    m_panelPause->SetActive(false);
    m_panelRevive->SetActive(false);
    GameController::SceneOut(reason);
}

}  // namespace stone
