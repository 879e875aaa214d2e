/*
 * Plays whole game sessions from text steps to check how remotely supplied values act on the
 * player's game. One table feeds values that must be refused or capped, the other feeds good
 * values that must show an effect. In both suites the overrides are played before GoHome launches
 * the game, and the row then acts from the home screen. Results are read from labels, visibility,
 * live model values and the save file.
 */
#include <functional>
#include <limits>

#include "core/config/config_loader.h"
#include "core/main_controller.h"
#include "engine/base/time.h"
#include "platform/services/local_services.h"
#include "playtest/level_setup.h"
#include "support/challenge_arena.h"
#include "support/home_test.h"

namespace stone {
namespace {

// The largest amount the coin counter can hold, and the expected result when a payout would go
// past it.
constexpr int kMostCoins = std::numeric_limits<int>::max();
/// From a launch on, the chest has counted down and its popup shows both claims.
constexpr auto kChestReady = "clock 301\nlaunch\nuntil scene Main\nwait 6\ntap button-chest\nwait 3.5\n";

// The using declarations make the fixture's helpers public, because the lambdas in the key table
// are not members and call them through a reference.
class RemoteValues : public HomeTest {
public:
    using HomeTest::ComeBackFrom;
    using HomeTest::DoubleTap;
    using HomeTest::GoHome;
    using HomeTest::Play;
    using HomeTest::Saved;
    using HomeTest::Text;

    bool IsShown(std::string_view path) const { return m_session.IsShown(path); }
    playtest::Session& Session() { return m_session; }

    /// The label's text, or whether the object is "shown" or "hidden"; "map" is the name of the map being played.
    std::string Seen(std::string_view path) const {
        // Tested before the lookup, since "map" stands for a model value and not for an object
        // path.
        if (path == "map") return MainModel::mapLevelName;
        const Object* object = m_session.Find(path);
        // An object with a label always answers with its text; visibility is reported only for
        // objects without a label of their own, and for paths that find nothing.
        if (object && object->Get<Label>()) return Text(path);
        return IsShown(path) ? "shown" : "hidden";
    }
};

// A bad remote value is refused, and the player meets the default instead.
struct BadValue {
    // Also becomes the test's name, so it has to be unique and made of letters and digits.
    const char* name = "";
    std::string before{};  ///< Steps before the first launch
    // Makes adverts unavailable once the home screen is reached, before the level is won.
    bool noVideo = false;
    // Any number from 0 up counts as a level, so -1 means that none is won.
    int wonLevel = -1;  ///< Won from the home screen before the steps
    std::string steps{};
    std::string path{};  ///< What the player sees there, as `Seen` gives it
    std::string seen{};
    // When empty, the save file is not checked, as in the row about the map order.
    std::string key{};  ///< What the save file then holds, if anything of it
    std::string saved{};
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures,
// instead of the raw bytes of the struct.
void PrintTo(const BadValue& row, std::ostream* out) {
    *out << row.name;
}

class BadRemoteValue : public RemoteValues, public testing::WithParamInterface<BadValue> {};

TEST_P(BadRemoteValue, IsRefusedAndTheGameGoesOnWithItsDefault) {
    const BadValue& row = GetParam();
    // These steps must come before GoHome, because they set what the launch will read.
    Play(row.before);
    GoHome();
    // Set before the level is won, so that the screen after the win already finds no video to
    // offer.
    if (row.noVideo) Session().Services().adverts.outcome = LocalAdverts::Outcome::Unavailable;
    if (row.wonLevel >= 0) ComeBackFrom(row.wonLevel, /*won=*/true);
    Play(row.steps);
    EXPECT_EQ(Seen(row.path), row.seen) << row.path;
    if (!row.key.empty()) {
        EXPECT_EQ(Saved(row.key), row.saved) << row.key;
    }
}

// Refused values fall back to the default: -500 for the chest shows +1000, and a trial of 0 or -30
// seconds stores 90. Large but valid payouts are capped: three claims of 1,000,000,000 make
// 3,000,000,000, above the int limit of 2,147,483,647, and 2,147,483,000 plus 1000 passes it by
// 353. The countdown label reads 04:55 because about five of the default 300 seconds have run by
// the time it is read. Rows without steps are checked straight after GoHome.
const BadValue kBadValues[] = {
    {.name = "NegativeChestReward",
     .before = "remote CHEST_REWARD -500",
     .steps = kChestReady,
     .path = "chest/amount",
     .seen = "+1000",
     .key = "user-coin",
     .saved = "0"},
    {.name = "ChestRewardClaimedOnce",
     .before = "remote CHEST_REWARD -500",
     .steps = std::string(kChestReady) + "tap chest/button-claim\nwait 4",
     .path = "top-bar/coins/text",
     .seen = "1,000",
     .key = "user-coin",
     .saved = "1000"},
    {.name = "ChestRewardThatThreeClaimsWouldWrap",
     .before = "remote CHEST_REWARD 1000000000\nset user-coin 5",
     .steps = std::string(kChestReady) + "tap button-x3\nvideo\nwait 4",
     .path = "top-bar/coins/text",
     .seen = "2,147,483,647",
     .key = "user-coin",
     .saved = std::to_string(kMostCoins)},
    {.name = "ChestRewardForAFullWallet",
     .before = "set user-coin 2147483000",
     .steps = std::string(kChestReady) + "tap chest/button-claim\nwait 4",
     .path = "top-bar/coins/text",
     .seen = "2,147,483,647",
     .key = "user-coin",
     .saved = std::to_string(kMostCoins)},
    {.name = "NoThanksDelayWithNoVideoToBeHad",
     .before = "remote TIME_DELAY_NOTHANKS 100000000",
     .noVideo = true,
     .wonLevel = 6,
     .steps = "wait 8",
     .path = "text-nothanks",
     .seen = "shown",
     .key = "map-level",
     .saved = "6"},
    {.name = "TrialOfNoLength",
     .before = "remote TIME_TRY_WEAPON 0",
     .steps = "tap try-weapon-ui/button-left\ntap try-weapon-ui/button-try\nvideo\nwait 0.5",
     .path = "try-weapon-ui/button-try",
     .seen = "hidden",
     .key = "try-weapon-time",
     .saved = "90"},
    {.name = "NegativeTrial",
     .before = "remote TIME_TRY_WEAPON -30",
     .steps = "tap try-weapon-ui/button-left\ntap try-weapon-ui/button-try\nvideo\nwait 0.5",
     .path = "try-weapon-ui/button-try",
     .seen = "hidden",
     .key = "try-weapon-time",
     .saved = "90"},
    {.name = "ChestCountdownOfNoLength",
     .before = "remote CHEST_CD_TIME 0",
     .path = "button-chest/text",
     .seen = "04:55",
     .key = "chest-countdown-time",
     .saved = "300"},
    {.name = "ChestCountdownOfThreeYears",
     .before = "remote CHEST_CD_TIME 100000000",
     .path = "button-chest/text",
     .seen = "04:55",
     .key = "chest-countdown-time",
     .saved = "300"},
    {.name = "ChestCountdownThatAnEarlierValueStored",
     .before = "set chest-countdown-time \"100000000\"",
     .steps = "clock 301\nlaunch\nuntil scene Main\nwait 0.1",
     .path = "button-chest/text",
     .seen = "CHEST",
     .key = "chest-countdown-time",
     .saved = "300"},
    {.name = "NewWeaponThatTheStoreLacks",
     .before = R"(remote LEVEL_SHOW_POPUP_NEW_WEAPON {"weapons":[{"level":6,"skin":999}]})",
     .wonLevel = 6,
     .steps = "wait 2.4",
     .path = "unlock-skin",
     .seen = "hidden",
     .key = "unlock-weapons",
     .saved = "1"},
    {.name = "LevelOrderThatNamesAMapTwice",
     .before = "remote MAP_SORT_ORDER \"meadow-2,meadow-2\"",
     .steps = "tap button-play\nuntil scene Level\nwait 0.5",
     .path = "map",
     .seen = "tutorial"},
    {.name = "LevelThresholdBelowAnyLevel",
     .before = "remote LEVEL_SHOW_CHALLENGE -7\nset map-level 2",
     .path = "button-challenge",
     .seen = "hidden",
     .key = "map-level",
     .saved = "2"},
};

// The empty first argument drops the instantiation prefix, and the lambda names each test after
// its row instead of its index.
INSTANTIATE_TEST_SUITE_P(, BadRemoteValue, testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

// Each remote key, overridden, reaches what it sets: a key misspelt where the values are read leaves the default.
struct RemoteKey {
    // Also the test's name, so each key can have only one row in the table.
    const char* key;
    // Pasted into the step unchanged, so quotes around strings and the braces of JSON are part of
    // the value.
    std::string value;   ///< As a `remote` step writes it
    std::string before;  ///< Further steps before the first launch
    /// Plays on from the home screen, and checks that the value had its effect.
    std::function<void(RemoteValues&)> reaches;
};

void PrintTo(const RemoteKey& row, std::ostream* out) {
    *out << row.key;
}

class RemoteKeyReaches : public RemoteValues, public testing::WithParamInterface<RemoteKey> {};

TEST_P(RemoteKeyReaches, WhatItSets) {
    const RemoteKey& row = GetParam();
    Play(row.before);
    // Played after the row's own steps but still before the launch, so both are in force when the
    // game starts.
    Play(fmt::format("remote {} {}", row.key, row.value));
    GoHome();
    row.reaches(*this);
}

constexpr auto kPlay = "tap button-play\nuntil scene Level\nwait 0.5";
constexpr auto kTry = "tap try-weapon-ui/button-left\ntap try-weapon-ui/button-try\nvideo\nwait 0.5";
/// The daily reward is due, and opens by itself.
constexpr auto kDailyDue = "set map-level 5\nclock 86400";

// Many rows set a level threshold of 1 or 2, which this win reaches. The three seconds give
// whatever follows the win time to appear.
void WinLevel2(RemoteValues& t) {
    t.ComeBackFrom(2, /*won=*/true);
    t.Play("wait 3");
}

// Each value differs from what the game does without it, so a key that is never read makes its row
// fail. Some rows have no EXPECT: there the closing "until" step is the check, for instance that a
// launch leads straight to the Level scene. The countdown row reads 00:55 for a value of 60, the
// same five seconds off as 04:55 for the default of 300.
const RemoteKey kRemoteKeys[] = {
    {"MAP_SORT_ORDER", "\"meadow-2,tutorial\"", "",
     [](RemoteValues& t) {
         // The default order starts with the tutorial, so reaching meadow-2 first proves that the
         // overridden order is used.
         t.Play(kPlay);
         EXPECT_EQ(MainModel::mapLevelName, "meadow-2");
     }},
    {"SHOW_SPECIAL_SHOP", "\"2\"", "",
     [](RemoteValues& t) {
         WinLevel2(t);
         EXPECT_TRUE(t.IsShown("shop"));
     }},
    {"TIME_DELAY_NOTHANKS", "10000", "",
     [](RemoteValues& t) {
         // The value 10000 acts as ten seconds. After 3 + 4 = 7 seconds the text must still be
         // hidden, and after 8 more, at 15, it must be there.
         WinLevel2(t);
         t.Play("wait 4");
         EXPECT_FALSE(t.IsShown("text-nothanks"));
         t.Play("wait 8");
         EXPECT_TRUE(t.IsShown("text-nothanks"));
     }},
    {"FORCE_PLAY_BEGIN", "true", "", [](RemoteValues& t) { t.Play("launch\nuntil scene Level"); }},
    {"LEVEL_SHOW_POPUP_RATE_US", "2", "",
     [](RemoteValues& t) {
         WinLevel2(t);
         EXPECT_TRUE(t.IsShown("rate-us"));
     }},
    {"LEVEL_SHOW_LUCKY_SPIN", "2", "",
     [](RemoteValues& t) {
         WinLevel2(t);
         EXPECT_TRUE(t.IsShown("lucky-spin"));
     }},
    {"LEVEL_SHOW_X2_LEVEL_REWARD", "1", "",
     [](RemoteValues& t) {
         WinLevel2(t);
         t.Play("wait 2");
         EXPECT_TRUE(t.IsShown("button-x2-reward-ads"));
         // The advert button has to replace the plain one, not join it.
         EXPECT_FALSE(t.IsShown("button-x2-reward"));
     }},
    {"SHOW_NO_INTERNET", "false", "",
     [](RemoteValues& t) {
         // The connection is cut only once the home screen is up, and restored at the end of the
         // row.
         t.Session().Machine().reachable = false;
         t.Play("wait 2");
         EXPECT_FALSE(t.IsShown("no-internet"));
         // A scale of 1 shows that the lost connection has not paused the game either.
         EXPECT_EQ(Time::Scale(), 1);
         t.Session().Machine().reachable = true;
     }},
    {"SHOW_DAILY_REWARD", "10", kDailyDue, [](RemoteValues& t) { EXPECT_FALSE(t.IsShown("daily-reward")); }},
    {"TIME_TRY_WEAPON", "30", "",
     [](RemoteValues& t) {
         t.Play(kTry);
         // Without the override the trial stores 90, as the refused values show.
         EXPECT_EQ(t.Saved("try-weapon-time"), "30");
     }},
    {"CHEST_REWARD", "250", "",
     [](RemoteValues& t) {
         t.Play(kChestReady);
         EXPECT_EQ(t.Text("chest/amount"), "+250");
         t.Play("tap chest/button-claim\nwait 1");
         // The saved amount is checked as well as the label, so the claim has to pay the value
         // that is shown.
         EXPECT_EQ(t.Saved("user-coin"), "250");
     }},
    {"LEVEL_TEST_LIST", "\"LEVEL_TEST_tutorial\"", "remote LEVEL_TEST_tutorial \"meadow-2\"",
     [](RemoteValues& t) {
         // The value works through one more key: the list names LEVEL_TEST_tutorial, and the
         // earlier step has given that key the map order that is then played.
         t.Play(kPlay);
         EXPECT_EQ(MainModel::mapLevelName, "meadow-2");
     }},
    {"CHEST_HAVE_BEST_PRIZE", "9", "set key-quantity 8",
     [](RemoteValues& t) {
         MainController::OpenPopup(PopupType::Treasure);
         t.Play("wait 0.6");
         // Eight saved keys open eight of the nine chests without a video, and with the prize set
         // to 9 none of them may hold the weapon.
         for (int chest = 1; chest <= 8; ++chest) t.DoubleTap("treasure/chest-" + std::to_string(chest));
         EXPECT_EQ(t.Saved("unlock-weapons"), "1") << "the weapon waits for the last chest";
     }},
    {"CHEST_CD_TIME", "60", "", [](RemoteValues& t) { EXPECT_EQ(t.Text("button-chest/text"), "00:55"); }},
    {"NOT_BACK_TO_MAIN", "0", "",
     [](RemoteValues& t) {
         // The pilot plays the level to its end, and the next step passes only if the game then
         // returns home by itself.
         t.Play("tap button-play\nuntil scene Level\nuntil control\npilot");
         t.Play("until scene Main");
     }},
    {"LEVEL_SHOW_POPUP_NEW_WEAPON", R"({"weapons":[{"level":2,"skin":24}]})", "",
     [](RemoteValues& t) {
         WinLevel2(t);
         EXPECT_TRUE(t.IsShown("unlock-skin"));
         // The expected name comes from the loaded config, so renaming the weapon does not break
         // this row.
         EXPECT_EQ(t.Text("unlock-skin/text-gun"), ConfigLoader::instance->weapons->GetWeapon(24)->name);
     }},
    {"SHOW_ALTERNATIVE_DAILY_REWARD", "false", kDailyDue,
     [](RemoteValues& t) {
         EXPECT_TRUE(t.IsShown("daily-reward"));
         EXPECT_TRUE(t.IsShown("button-claim-x2")) << "the standard first day pays coins, twice by a video";
     }},
    {"SHOW_ALTERNATIVE_BTN_PLACEMENT", "true", "",
     [](RemoteValues& t) {
         EXPECT_TRUE(t.IsShown("remote-btn-placement"));
         // Both placements are checked, since showing the new buttons beside the default ones
         // would also be wrong.
         EXPECT_FALSE(t.IsShown("default-btn-placement"));
     }},
    {"KEY_SHOW_AUTO", "false", "",
     [](RemoteValues& t) {
         t.Play("tap button-play\nuntil scene Level\nuntil control");
         EXPECT_FALSE(t.IsShown("auto-fire"));
     }},
    {"LEVEL_SHOW_CHALLENGE", "1", "set map-level 0",
     [](RemoteValues& t) { EXPECT_TRUE(t.IsShown("button-challenge")); }},
    {"TIME_TRY_WEAPON_CHALLENGE", "30", "",
     [](RemoteValues& t) {
         t.Play("set FORCE_PLAY_BEGIN 1");
         playtest::LaunchIntoChallenge(t.Session(), 0, 0);
         // The stone stands four units along the x axis, so holding right is enough to reach it
         // and open the draw.
         MountChallengeArena(R"(stone: {extends: draw-stone, position: [4, 0]}
last: {WaveChallenge: {m_wave: 1, m_isEndWave: true, m_keyDoorHome: home}, children: {a: {extends: test-member}}})");
         t.Play("until control\nwait 6\npress right\nuntil shown draw/content\nrelease right\nwait 1");
         t.Play("tap weapon/button-claim\nvideo\nwait 4.5\ntap weapon/button-claim\nwait 0.5");
         // The trial time only means something once a drawn weapon has replaced weapon 1.
         EXPECT_NE(MainModel::currentWeaponChallenge(), 1);
         EXPECT_EQ(t.Saved("try-weapon-time-challenge"), "30");
     }},
};

// Keys contain only letters, digits and underscores, which GoogleTest accepts as test names.
INSTANTIATE_TEST_SUITE_P(, RemoteKeyReaches, testing::ValuesIn(kRemoteKeys),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace stone
