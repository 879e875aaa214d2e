#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_enums.h"

namespace stone {

class Data;
struct Sprite;
template <class T>
class Schema;

/// One difficulty of a challenge level.
struct LevelInfo {
    static void Describe(Schema<LevelInfo>& schema);

    std::string name;  ///< Its template is "level-challenge-" and this.
    int coin = 0;
    ChallengeType challengeType = ChallengeType::Easy;
};

struct ChallengeLevelInfo {
    static void Describe(Schema<ChallengeLevelInfo>& schema);

    std::string level;    ///< The number, matched as text.
    int levelUnlock = 0;  ///< The campaign level that unlocks it.
    bool isHarderBoss = false;
    const Sprite* avatarBoss = nullptr;
    std::vector<LevelInfo> levelInfo;
};

struct BoosterInfo {
    static void Describe(Schema<BoosterInfo>& schema);

    BoosterType booster = BoosterType::DamageUp;
    const Sprite* sprite = nullptr;
    float percent = 0;
    std::string detail;
};

/// The bonus for completing all waves at one difficulty.
struct BonusDifficult {
    static void Describe(Schema<BonusDifficult>& schema);

    ChallengeType challengeType = ChallengeType::Easy;
    int quantity = 0;
};

/// The levels, boosters and bonuses of the challenge mode; see "assets/config/challenges.yaml".
struct ChallengeConfigObject {
    static constexpr std::string_view kKind = "config";
    static std::unique_ptr<ChallengeConfigObject> Load(const std::string& name, const Data& data);
    static void Describe(Schema<ChallengeConfigObject>& schema);

    // These give null, or 0, when there is no such record.
    const ChallengeLevelInfo* GetLeveLChallenge(std::string_view level) const;
    const BoosterInfo* GetBoosterChallenge(BoosterType booster) const;
    int GetBonusCompleteWave(ChallengeType type) const;

    std::vector<int> GetAllUnlockLevel() const;

    std::vector<ChallengeLevelInfo> challengeLevel;  ///< In display order.
    std::vector<BoosterInfo> boosters;
    std::vector<BonusDifficult> bonusDifficultCompleteWaves;
};

}  // namespace stone
