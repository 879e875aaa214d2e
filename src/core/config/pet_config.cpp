/*
 * Looks up pet skins and skills, and works out mined coins from the clock on demand, with no
 * running timer.
 */
#include "core/config/pet_config.h"

#include <cmath>
#include <limits>

#include "core/config/find_first.h"
#include "core/game_constant.h"
#include "core/model/calendar.h"

namespace stone {

const PetSkinConfig& PetConfig::GetSkinInfo(int skin) const {
    const PetSkinConfig* found = FindFirst(skins, &PetSkinConfig::skin, skin);
    // On an empty list, at(0) throws std::out_of_range.
    return found ? *found : skins.at(0);
}

const PetSkillConfig& PetConfig::GetSkillConfig(int skill) const {
    const PetSkillConfig* found = FindFirst(skills, &PetSkillConfig::id, skill);
    return found ? *found : skills.at(0);
}

PetAdsInfo* PetInfo::GetInfo(int skill) {
    return FindFirst(data, &PetAdsInfo::id, skill);
}

int PetInfo::CalculateTotalCoin() const {
    const double elapsed = std::floor(calendar::UnixSeconds()) - static_cast<double>(start_time);
    // Whole steps count: 95 seconds at a step_time of 30 give 3, so a total_coin of 40 becomes 43.
    // A step_time of 0 mines nothing, which avoids the division.
    const double mined = step_time == 0 ? 0 : std::trunc(elapsed / step_time);
    // Clamped as a double, before the cast, so that the value fits an int.
    return static_cast<int>(std::clamp<double>(static_cast<double>(total_coin) + mined, std::numeric_limits<int>::min(),
                                               GameConstant::MAX_PET_MINING));
}

// Leaves total_coin alone while moving start_time, so coins mined so far must be banked before the
// call.
void PetInfo::StartMining(const PetSkinConfig& skin) {
    start_time = static_cast<std::int64_t>(calendar::UnixSeconds());
    mining_coin = skin.coin;
    step_time = skin.time;
}

}  // namespace stone
