#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stone {

// The fields are the keys of "assets/config/pet.json", and of the saved pet state.

struct PetSkinConfig {
    int id = 0;
    int skin = 0;
    int coin = 0;
    int time = 0;  ///< Seconds to mine one coin.
};

struct PetSkillConfig {
    int id = 0;  ///< A `PetSkill`
    std::string title;
    std::string description;
    int ads = 0;  ///< Videos that unlock it.
};

/// Lists at least one skin and one skill: the first of each stands in for an unknown one.
struct PetConfig {
    const PetSkinConfig& GetSkinInfo(int skin) const;
    const PetSkillConfig& GetSkillConfig(int skill) const;

    std::vector<PetSkinConfig> skins;
    std::vector<PetSkillConfig> skills;
};

/// How far a skill is on its way to being unlocked.
struct PetAdsInfo {
    int id = 0;
    int max_ads = 0;
    int current_ads = 0;
};

/// The saved state of the pet.
struct PetInfo {
    /// Null when no video has been watched for that skill.
    PetAdsInfo* GetInfo(int skill);
    /// What is banked and what has been mined since, up to the cap.
    int CalculateTotalCoin() const;
    /// From now on, at that skin's rate.
    void StartMining(const PetSkinConfig& skin);

    std::vector<PetAdsInfo> data;
    std::int64_t total_coin = 0;  ///< Banked at the last change of rate.
    int mining_coin = 0;
    int step_time = 0;            ///< Seconds to mine one coin.
    std::int64_t start_time = 0;  ///< Seconds since 1970, UTC.
};

}  // namespace stone
