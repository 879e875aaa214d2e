/*
 * Reads the challenge mode's configuration and answers lookups in it. Load builds the object
 * through the Describe schemas, which bind authored keys to fields, nested records included. The
 * getters then search the loaded lists in order with FindFirst, so the first of several equal
 * records wins. The pointers they return lead into those lists and are valid while the lists stay
 * unchanged.
 */
#include "core/config/challenge_config.h"

#include "core/config/find_first.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"

namespace stone {

void LevelInfo::Describe(Schema<LevelInfo>& schema) {
    // An optional field that is not authored falls back on the default in the struct, such as 0
    // for coin.
    schema.Field("name", &LevelInfo::name).Required();
    schema.Field("coin", &LevelInfo::coin);
    schema.Field("challengeType", &LevelInfo::challengeType);
}

void ChallengeLevelInfo::Describe(Schema<ChallengeLevelInfo>& schema) {
    schema.Field("level", &ChallengeLevelInfo::level).Required();
    schema.Field("levelUnlock", &ChallengeLevelInfo::levelUnlock);
    schema.Field("isHarderBoss", &ChallengeLevelInfo::isHarderBoss);
    schema.Field("avatarBoss", &ChallengeLevelInfo::avatarBoss);
    schema.Field("levelInfo", &ChallengeLevelInfo::levelInfo).Required();
}

void BoosterInfo::Describe(Schema<BoosterInfo>& schema) {
    schema.Field("booster", &BoosterInfo::booster);
    schema.Field("sprite", &BoosterInfo::sprite);
    schema.Field("percent", &BoosterInfo::percent);
    schema.Field("detail", &BoosterInfo::detail);
}

void BonusDifficult::Describe(Schema<BonusDifficult>& schema) {
    schema.Field("challengeType", &BonusDifficult::challengeType);
    schema.Field("quantity", &BonusDifficult::quantity);
}

std::unique_ptr<ChallengeConfigObject> ChallengeConfigObject::Load(const std::string& /*name*/, const Data& data) {
    return std::make_unique<ChallengeConfigObject>(ReadAs<ChallengeConfigObject>(data));
}

void ChallengeConfigObject::Describe(Schema<ChallengeConfigObject>& schema) {
    schema.Field("challengeLevel", &ChallengeConfigObject::challengeLevel);
    schema.Field("boosters", &ChallengeConfigObject::boosters);
    schema.Field("bonusDifficultCompleteWaves", &ChallengeConfigObject::bonusDifficultCompleteWaves);
}

const ChallengeLevelInfo* ChallengeConfigObject::GetLeveLChallenge(std::string_view level) const {
    // The comparison is between texts, so "07" does not find a level authored as "7".
    return FindFirst(challengeLevel, &ChallengeLevelInfo::level, level);
}

const BoosterInfo* ChallengeConfigObject::GetBoosterChallenge(BoosterType booster) const {
    return FindFirst(boosters, &BoosterInfo::booster, booster);
}

int ChallengeConfigObject::GetBonusCompleteWave(ChallengeType type) const {
    const BonusDifficult* bonus = FindFirst(bonusDifficultCompleteWaves, &BonusDifficult::challengeType, type);
    // A difficulty with no record and one with a quantity of 0 look the same to the caller.
    return bonus ? bonus->quantity : 0;
}

// Gives one number per challenge level, so index i belongs to challengeLevel[i]. Repeats stay in:
// unlock levels 5, 5 and 9 give {5, 5, 9}.
std::vector<int> ChallengeConfigObject::GetAllUnlockLevel() const {
    std::vector<int> levels;
    for (const ChallengeLevelInfo& info : challengeLevel) levels.push_back(info.levelUnlock);
    return levels;
}

}  // namespace stone
