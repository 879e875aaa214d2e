#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

/// Values that can be tuned without a new build. Each holds its compiled-in default until the service has answered,
/// which it does once a launch.
class RemoteConfig : public Component {
public:
    /// Places in the level list, in decimal, after which the special shop opens.
    static inline std::vector<std::string> levelsSpecialShop;
    static inline std::int64_t timeDelayNothanks = 0;  ///< Milliseconds
    /// Start in the play scene. It is needed before the service answers, so it is kept for the next launch.
    static inline bool forcePlayBegin = true;
    static inline std::int64_t levelShowPopupRateUs = 10;
    static inline std::int64_t levelShowLuckySpin = 5;
    static inline std::int64_t levelShowX2Reward = 5;
    static inline bool showNoInternet = true;
    static inline std::int64_t levelShowDailyReward = 4;
    static inline std::int64_t timeTryWeaponMax = 90;  ///< Seconds
    static inline std::int64_t chestReward = 1000;
    /// A level's name to the name of the level that stands in for it.
    static inline std::map<std::string, std::string, std::less<>> testLevels;
    static inline std::int64_t chestHaveBestPrize = 0;
    static inline std::int64_t chestCountDownTime = 300;  ///< Seconds
    /// A won level below this one leads straight to the next.
    static inline int levelBackToMain = 2;
    static inline std::map<int, int> unlockWeapons;  ///< A level to the weapon offered after it.
    static inline bool showAlterDailyReward = true;
    static inline bool showAlterBtnPlacement = false;
    static inline bool showAutoBtn = true;
    static inline std::int64_t levelShowChallenge = 5;
    static inline std::int64_t timeTryWeaponChallengeMax = 60;  ///< Seconds

    /// Back to the compiled-in values.
    static void Reset();

private:
    void OnCreate() override;
    void Fetch();
    void Activate();
    void Parse();
};

}  // namespace stone
