#include "playtest/campaign.h"

#include <algorithm>
#include <ostream>

#include <fmt/ranges.h>

#include "core/main_model.h"
#include "engine/scene/world.h"
#include "home/store/tab_store_coin_weapons.h"
#include "home/store/trade.h"
#include "level/level_config.h"
#include "playtest/pilot/buttons.h"
#include "playtest/pilot/pilot.h"
#include "playtest/session.h"

namespace stone::playtest {
namespace {

constexpr float kReactionTime = 0.5f;
constexpr double kLongestStayAtHome = 120;  ///< Seconds

/// What the player taps on a popup, by preference: whatever is free, and then the way out. The treasure shows its way
/// out only when the keys are spent; a bonus shot that costs a video is turned down.
constexpr ButtonRole kPopupButtons[] = {
    {"PopupDailyReward", "ClaimOnclick"}, {"PopupBonusCoin", "ClaimFreeOnClick"}, {"PopupTreasure", "BackOnclick"},
    {"PopupTreasure", "ItemOnclick"},     {"PopupDailyReward", "CloseOnclick"},   {"PopupRateUs", "CloseOnclick"},
    {"PopupWatchAds", "CloseOnclick"},    {"PopupBonusCoin", "NoThanksOnClick"},  {"WeaponOffer", "NothankOnclick"},
    {"WeaponOffer", "BackOnclick"},       {"PopupStore", "CloseOnclick"},         {"PopupLuckySpin", "CloseOnclick"},
};
constexpr ButtonRole kPlay[] = {{"MainScene", "PlayOnclick"}};
constexpr ButtonRole kOpenStore[] = {{"MainScene", "ShopOnclick"}};

/// The weapon that a player takes up at home, when it is not the one in hand: the one kept to, or else the dearest that
/// the store lists after the one in hand and that is owned, or for sale within the coins; the dearer is the better.
std::optional<int> WeaponToTakeUp(std::optional<int> kept) {
    const int inHand = MainModel::currentWeapon();
    if (kept) return *kept != inHand ? kept : std::nullopt;
    const auto& weapons = MainModel::storeConfig.coin_weapons;
    std::optional<int> better;
    for (auto each = std::ranges::find(weapons, inHand, &CoinWeaponConfig::skin); each != weapons.end(); ++each) {
        const bool forSale = !TabStoreCoinWeapons::IsReward(each->skin) && each->price <= MainModel::totalCoin;
        if (each->skin != inHand && (trade::OwnsWeapon(each->skin) || forSale)) better = each->skin;
    }
    return better;
}

void TapAndWait(Session& session, std::string_view path) {
    session.Until([&] { return session.CanTap(path); }, fmt::format("{} to take a tap", path));
    session.Tap(path);
    session.Wait(kReactionTime);
}

/// Buys the weapon first when it is not owned.
void TakeUpInOpenStore(Session& session, int weapon) {
    TapAndWait(session, fmt::format("store/item-{}", weapon));
    if (!trade::OwnsWeapon(weapon)) TapAndWait(session, "store/button-buy");
    if (!trade::OwnsWeapon(weapon)) throw Failure(fmt::format("weapon {} was not bought", weapon));
    TapAndWait(session, "store/button-select");
    if (MainModel::currentWeapon() != weapon) throw Failure(fmt::format("weapon {} was not taken up", weapon));
}

}  // namespace

void GoToNextLevel(Session& session, std::optional<int> kept) {
    const double limit = session.Seconds() + kLongestStayAtHome;
    const auto levelOpens = [] { return World::Get().SceneName() == "Level"; };
    while (!levelOpens()) {
        if (session.Seconds() > limit) {
            session.Shot("home-failure.png");
            throw Failure(fmt::format("no way on to level {} among {}", MainModel::mapLevel,
                                      fmt::join(Session::TappablePaths(), ", ")));
        }
        const std::optional<int> weapon = WeaponToTakeUp(kept);
        if (const Object* button = FindButton(kPopupButtons)) {
            session.Tap(*button);
        } else if (const Object* store = weapon ? FindButton(kOpenStore) : nullptr) {
            session.Tap(*store);
            session.Wait(2 * kReactionTime);
            TakeUpInOpenStore(session, *weapon);
        } else if (const Object* play = FindButton(kPlay)) {
            session.Tap(*play);
        }
        const double ready = session.Seconds() + kReactionTime;
        session.Until([&] { return levelOpens() || session.Seconds() >= ready; }, "a moment to pass");
    }
}

void PlayCampaign(Session& session, std::ostream& out, std::optional<int> weapon) {
    session.Launch();
    if (weapon) {
        if (!MainModel::storeConfig.GetWeapon(*weapon))
            throw Failure(fmt::format("the store has no weapon {}", *weapon));
        if (!trade::OwnsWeapon(*weapon)) MainModel::unlockWeapons.push_back(*weapon);
        MainModel::SelectWeapon(*weapon);
    }
    const auto count = static_cast<int>(LevelConfig::instance->levels.size());
    for (int level = 0; level <= count; ++level) {
        GoToNextLevel(session, weapon);
        const int coinsBefore = MainModel::totalCoin;
        const LevelReport report = PilotLevel(session);
        out << report.ToJson() << std::endl;
        if (!report.won) throw Failure(fmt::format("{} was lost", report.name));
        if (MainModel::totalCoin != coinsBefore + report.coinsTaken) {
            throw Failure(fmt::format("{} took {} coins, and left {} saved where there were {}", report.name,
                                      report.coinsTaken, MainModel::totalCoin, coinsBefore));
        }
        if (report.level != level) throw Failure(fmt::format("level {} came in the place of {}", report.level, level));
    }
}

}  // namespace stone::playtest
