/*
 * Stages a trip from the home screen through a level and back, so that tests can look at what the
 * home screen does afterwards. For the campaign it generates a small room, mounts it as a template
 * and points the level's name at it before tapping play; a challenge is started directly. Both
 * then wait for control, force the win or the loss, and wait for the home scene.
 */
#include "support/home_test.h"

#include <algorithm>

#include <fmt/format.h>

#include "challenge/challenge_controller.h"
#include "core/remote_config.h"
#include "engine/assets/assets.h"
#include "level/game_controller.h"
#include "level/hero/player.h"
#include "level/level_config.h"
#include "packer/build.h"
#include "playtest/session.h"
#include "support/room.h"

namespace stone {
namespace {

constexpr float kDoor = 19;

/// A level of that name: the hero at the left, coins in a row ahead of it, and a goal trigger that opens the home door.
std::string CoinRoom(const std::string& name, int coins) {
    std::string children = fmt::format(
        "goal: {{extends: goal-trigger, position: [16, 0]}}\n"
        "door: {{extends: home-door, position: [{}, 0]}}\n",
        kDoor);
    // Three coins stand at x = 1.5, 2 and 2.5. Up to 29 fit before the goal trigger at 16, the
    // last of them at 15.5.
    for (int coin = 0; coin < coins; ++coin)
        children += fmt::format("coin-{}: {{extends: coin, position: [{}, 0.5]}}\n", coin, 1.5 + 0.5 * coin);
    return "templates:\n" + Room("level-" + name, "world-meadow", {}, children);
}

}  // namespace

void HomeTest::ComeBackFrom(int level, bool won, int levelCoins) {
    const bool challenge = MainModel::modePlaying == ModeType::Challenge;
    MainModel::SaveMapLevel(level - 1);
    // The room returns home even where the campaign would play on.
    RemoteConfig::levelBackToMain = std::min(RemoteConfig::levelBackToMain, level);
    if (challenge) {
        MainModel::challengeLevel = 0;
        ChallengeController::PlayLevelChallenge();
    } else {
        // The count is part of the name, so rooms with different numbers of coins are separate
        // templates. The mapping below uses "room-5" where the template itself is called
        // "level-room-5".
        const std::string room = fmt::format("room-{}", levelCoins);
        Assets::Get().Mount(packer::ParseYaml(CoinRoom(room, levelCoins), room));
        const LevelConfig& levels = *LevelConfig::instance;
        RemoteConfig::testLevels[levels.GetLevelName(levels.GetRealLevelIndex(level))] = room;
        if (!won) MainModel::UpdateHeart(-MainModel::totalHeart);
        Play("tap button-play");
    }
    Play("until control");
    if (!won) {
        GameController::UpdateHealth(-MainModel::S_MAX_HEALTH);
    } else if (challenge) {
        GameController::Finish(Player::Find()->Position(), Player::Find()->Position() + Vec2{1, 0});
    } else {
        Play("press right");
        // Right stays held until the hero is at the door, and is released before the wait for the
        // loss of control, so the key does not stay down into the home scene.
        m_session.Until([] { return Player::Find()->Position().x >= kDoor; }, "the hero to reach the door");
        Play("release right");
        m_session.Until([] { return !playtest::Session::HasControl(); }, "the door to open");
    }
    Play("until scene Main\nwait 0.1");
}

}  // namespace stone
