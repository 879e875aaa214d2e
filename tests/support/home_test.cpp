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

namespace stone {
namespace {

constexpr float kDoor = 19;

/// A level of that name: the hero at the left, coins in a row ahead of it, and a goal trigger that opens the home door.
std::string Room(const std::string& name, int coins) {
    std::string room = fmt::format(R"(
templates:
  level-{}:
    extends: world-meadow
    children:
      floor: {{tag: ground, layer: ground, BoxCollider: {{size: [40, 4], offset: [10, -2]}}}}
      hero: {{extends: hero}}
      goal: {{extends: goal-trigger, position: [16, 0]}}
      door: {{extends: home-door, position: [{}, 0]}}
)",
                                   name, kDoor);
    for (int coin = 0; coin < coins; ++coin)
        room += fmt::format("      coin-{}: {{extends: coin, position: [{}, 0.5]}}\n", coin, 1.5 + 0.5 * coin);
    return room;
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
        const std::string room = fmt::format("room-{}", levelCoins);
        Assets::Get().Mount(packer::ParseYaml(Room(room, levelCoins), room));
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
        m_session.Until([] { return Player::Find()->Position().x >= kDoor; }, "the hero to reach the door");
        Play("release right");
        m_session.Until([] { return !playtest::Session::HasControl(); }, "the door to open");
    }
    Play("until scene Main\nwait 0.1");
}

}  // namespace stone
