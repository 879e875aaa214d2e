#include "playtest/campaign.h"

#include <optional>
#include <string>

#include "core/main_model.h"
#include "support/home_test.h"

namespace stone {
namespace {

struct Shopping {
    std::string name{};
    std::string owned{};
    int inHand = 1;
    std::optional<int> kept{};
    int takenUp = 0;
    int coinsLeft = 0;
};

/// The campaign's pilot at home with 2,500 coins, on its way to the next level.
class CampaignShopping : public HomeTest, public testing::WithParamInterface<Shopping> {};

TEST_P(CampaignShopping, TakesUpTheWeaponThatAPlayerWouldAndPaysOnlyForOneThatItLacks) {
    const Shopping& test = GetParam();
    Play(fmt::format("set unlock-weapons \"{}\"\nset current-weapon {}\nset user-coin 2500", test.owned, test.inHand));
    GoHome();
    playtest::GoToNextLevel(m_session, test.kept);
    EXPECT_EQ(MainModel::currentWeapon(), test.takenUp);
    EXPECT_EQ(MainModel::totalCoin, test.coinsLeft);
}

// The store lists 3 at 2,000 coins, 7 at 4,500 and 14 at 6,500; a prize can have given any of them.
INSTANTIATE_TEST_SUITE_P(
    Saves, CampaignShopping,
    testing::Values(
        Shopping{.name = "buys", .owned = "1", .takenUp = 3, .coinsLeft = 500},
        Shopping{.name = "owns", .owned = "1,3", .takenUp = 3, .coinsLeft = 2500},
        Shopping{.name = "owns_a_dearer_one", .owned = "1,3,14", .takenUp = 14, .coinsLeft = 2500},
        Shopping{.name = "holds_the_best", .owned = "1,14", .inHand = 14, .takenUp = 14, .coinsLeft = 2500},
        Shopping{.name = "keeps_to_one", .owned = "1,7,14", .inHand = 14, .kept = 7, .takenUp = 7, .coinsLeft = 2500}),
    [](const testing::TestParamInfo<Shopping>& info) { return info.param.name; });

}  // namespace
}  // namespace stone
