/*
 * Turns a load request into a map placed in the scene, and a finish or a rescue into stored
 * progress and pay. The playing mode picks one of two routines. Both settle the level's number and
 * map name first, wait until the asset manager reports its levels ready, clone the map under this
 * component's owner, release the asset and then tell GameController. The number and difficulty
 * they leave in the members are what the finish handler stores later.
 */
#include "level/level_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "challenge/challenge_controller.h"
#include "core/config/config_loader.h"
#include "core/game_asset_manager.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/level_config.h"
#include "services/tracking_manager.h"

namespace stone {
namespace {

Routine IWaitForLevels() {
    while (!GameAssetManager::api->levelsReady()) co_await EndOfFrame();
}

/// Falls back on the level's first map; empty for a level that has none.
std::string ChallengeMapName(int level, ChallengeType difficulty) {
    const ChallengeLevelInfo* record = ConfigLoader::instance->challenges->GetLeveLChallenge(std::to_string(level));
    if (!record || record->levelInfo.empty()) return {};
    // The check for an empty list above is what makes front() valid here. A level with nothing but
    // an Easy entry gives that entry's name for every difficulty.
    const auto map = std::ranges::find(record->levelInfo, difficulty, &LevelInfo::challengeType);
    return (map == record->levelInfo.end() ? record->levelInfo.front() : *map).name;
}

}  // namespace

void LevelManager::OnCreate() {
    Listen(GameController::loadMapEvent, &LevelManager::OnLoadMap);
    Listen(GameController::finishEvent, &LevelManager::OnFinish);
    // A rescue ends the level just as reaching the finish does, so both store and pay through one
    // handler.
    Listen(GameController::rescueEvent, &LevelManager::OnFinish);
}

void LevelManager::OnLoadMap() {
    Start(MainModel::modePlaying == ModeType::Challenge ? StartLevelChallenge() : StartLevel());
}

Routine LevelManager::StartLevel() {
    LevelConfig& config = *LevelConfig::instance;
    // Without the cache flag the number comes from the config, and OnFinish then returns early, so
    // such a run leaves the saved progress alone.
    m_levelStart = config.loadFromCache ? MainModel::GetMapLevel() : config.levelStart;
    MainModel::mapLevel = m_levelStart;
    MainModel::levelResult->realMapLevel = config.GetRealLevelIndex(m_levelStart);

    const std::string baseName = config.GetLevelName(MainModel::levelResult->realMapLevel);
    const auto replacement = RemoteConfig::testLevels.find(baseName);
    MainModel::mapLevelName = replacement == RemoteConfig::testLevels.end() ? baseName : replacement->second;

    co_await IWaitForLevels();
    Object* map = GameAssetManager::api->GetLevel(MainModel::mapLevelName);
    if (!map) {
        // The name is reset together with the map, because ReleaseLevel below must name the level
        // that was really fetched.
        MainModel::mapLevelName = baseName;
        map = GameAssetManager::api->GetLevel(baseName);
    }
    // A remote order may name a level that this version lacks, which would send the player home at every start.
    if (!map && config.RestoreShippedOrder()) {
        log::Warning("There is no level '{}', so the levels are played in the order they came in", baseName);
        // The new run works out the index and the name again from the restored order. Returning
        // here keeps this run from quitting the level that the new one is loading.
        Start(StartLevel());
        co_return;
    }
    if (!map) co_return GameController::QuitLevel();

    // The copy is made before the release, since the map pointer belongs to the asset being
    // released.
    Clone(*map, &Owner());
    GameAssetManager::api->ReleaseLevel(MainModel::mapLevelName);
    GameController::LevelReady();
    TrackingManager::StartLevel(m_levelStart);
}

Routine LevelManager::StartLevelChallenge() {
    m_levelStart = MainModel::challengeLevel;
    ChallengeController::RefreshChallengeLevelsWhenDue();
    m_difficulty = ChallengeController::NextDifficulty(m_levelStart);
    MainModel::mapLevelChallengeName = ChallengeMapName(m_levelStart, m_difficulty);

    co_await IWaitForLevels();
    Object* map = GameAssetManager::api->GetLevelChallenge(MainModel::mapLevelChallengeName);
    // The run is given up only when a second request finds nothing either.
    if (!map) map = GameAssetManager::api->GetLevelChallenge(MainModel::mapLevelChallengeName);
    if (!map) co_return GameController::QuitLevel();

    Clone(*map, &Owner());
    // The release key has a prefix that the request does not: a map fetched as "cave" is released
    // as "challenge-cave".
    GameAssetManager::api->ReleaseLevel(fmt::format("challenge-{}", MainModel::mapLevelChallengeName));
    GameController::ChallengeReady();
}

void LevelManager::OnFinish() {
    if (!LevelConfig::instance->loadFromCache) return;
    // The level is stored as won with what it pays, or not at all: the walk to the finish may be cut short.
    const Settings::Together together;
    if (MainModel::modePlaying == ModeType::Challenge) {
        ChallengeController::CompleteChallengeLevels(m_levelStart, m_difficulty);
    } else {
        MainModel::SaveMapLevel(m_levelStart);
    }
    // The grouping object above lives until the handler returns, so the payment must stay inside
    // this function to be stored along with the progress.
    GameController::PayLevel();
}

}  // namespace stone
