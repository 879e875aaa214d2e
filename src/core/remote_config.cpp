/*
 * Fills the static fields of RemoteConfig from the remote service. OnCreate registers defaults and
 * waits for the event that the service's platform is ready; then Fetch, Activate and Parse follow,
 * each as the callback of the one before. Parse checks each switch and number against the range
 * its use allows, and a refused value leaves the field as it was. One table, ForEachScalar, serves
 * both the defaults and the parsing, so a new switch or number needs a line there and a place in
 * launchValues.
 */
#include "core/remote_config.h"

#include <algorithm>
#include <limits>

#include "core/config/json_records.h"
#include "core/config/store_config.h"
#include "core/main_model.h"
#include "core/model/launch_values.h"
#include "core/model/stored.h"
#include "core/system_controller.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"
#include "engine/services/remote_config_service.h"
#include "level/level_config.h"
#include "services/crashlytics_init.h"

namespace stone {

namespace {

using Config = RemoteConfig;

// Only keys that are needed in more than one place have a name; the others stand as literals in
// ForEachScalar.
constexpr auto kForcePlayBegin = "FORCE_PLAY_BEGIN";
constexpr auto kTimeDelayNothanks = "TIME_DELAY_NOTHANKS";
constexpr auto kTimeTryWeaponChallenge = "TIME_TRY_WEAPON_CHALLENGE";
constexpr auto kMapSortOrder = "MAP_SORT_ORDER";
constexpr auto kSpecialShop = "SHOW_SPECIAL_SHOP";
constexpr auto kTestLevels = "LEVEL_TEST_LIST";
constexpr auto kNewWeapons = "LEVEL_SHOW_POPUP_NEW_WEAPON";
constexpr std::string_view kTestLevelPrefix = "LEVEL_TEST_";

// Restoring also matters for unlockWeapons, to which ReadNewWeapons only adds: without it, offers
// from an earlier launch in the same process would remain.
LaunchValues launchValues(Config::levelsSpecialShop, Config::timeDelayNothanks, Config::forcePlayBegin,
                          Config::levelShowPopupRateUs, Config::levelShowLuckySpin, Config::levelShowX2Reward,
                          Config::showNoInternet, Config::levelShowDailyReward, Config::timeTryWeaponMax,
                          Config::chestReward, Config::testLevels, Config::chestHaveBestPrize,
                          Config::chestCountDownTime, Config::levelBackToMain, Config::unlockWeapons,
                          Config::showAlterDailyReward, Config::showAlterBtnPlacement, Config::showAutoBtn,
                          Config::levelShowChallenge, Config::timeTryWeaponChallengeMax);

/// What a use allows of a number. A value outside is refused as a malformed one is, and the default stays.
struct Range {
    // Both ends are inclusive and 64 bits wide, so a value is compared before it is narrowed to
    // the type of its field.
    std::int64_t least;
    std::int64_t most;
};

// The upper end for levels and counts. levelBackToMain is an int, and this bound makes the cast in
// ReadScalar lossless for it.
constexpr std::int64_t kMostInt = std::numeric_limits<int>::max();
constexpr Range kSwitch{0, 1};
/// A level's number, or -1 for none: before the first level, or never where a level is matched.
constexpr Range kLevel{-1, kMostInt};
constexpr Range kCount{0, kMostInt};
/// A wait on which a screen depends: it must end, and soon enough for a player to wait it out.
constexpr Range kWaitSeconds{1, 24 * 60 * 60};
constexpr Range kNoThanksMilliseconds{0, 10'000};

/// Gives each switch and number with its key and the values that its use allows.
void ForEachScalar(auto visit) {
    visit(kTimeDelayNothanks, Config::timeDelayNothanks, kNoThanksMilliseconds);
    visit(kForcePlayBegin, Config::forcePlayBegin, kSwitch);
    visit("LEVEL_SHOW_POPUP_RATE_US", Config::levelShowPopupRateUs, kLevel);
    visit("LEVEL_SHOW_LUCKY_SPIN", Config::levelShowLuckySpin, kLevel);
    visit("LEVEL_SHOW_X2_LEVEL_REWARD", Config::levelShowX2Reward, kLevel);
    visit("SHOW_NO_INTERNET", Config::showNoInternet, kSwitch);
    visit("SHOW_DAILY_REWARD", Config::levelShowDailyReward, kLevel);
    visit("TIME_TRY_WEAPON", Config::timeTryWeaponMax, kWaitSeconds);
    visit("CHEST_REWARD", Config::chestReward, kCount);
    visit("CHEST_HAVE_BEST_PRIZE", Config::chestHaveBestPrize, kCount);
    visit("CHEST_CD_TIME", Config::chestCountDownTime, kWaitSeconds);
    visit("NOT_BACK_TO_MAIN", Config::levelBackToMain, kLevel);
    visit("SHOW_ALTERNATIVE_DAILY_REWARD", Config::showAlterDailyReward, kSwitch);
    visit("SHOW_ALTERNATIVE_BTN_PLACEMENT", Config::showAlterBtnPlacement, kSwitch);
    visit("KEY_SHOW_AUTO", Config::showAutoBtn, kSwitch);
    visit("LEVEL_SHOW_CHALLENGE", Config::levelShowChallenge, kLevel);
    visit(kTimeTryWeaponChallenge, Config::timeTryWeaponChallengeMax, kWaitSeconds);
}

// Takes the fields as they stand at the call, as text. A flag becomes "true" or "false", both of
// which ParseSwitch understands.
RemoteConfigService::Values Defaults() {
    RemoteConfigService::Values defaults{{kMapSortOrder, ""}, {kSpecialShop, ""}, {kTestLevels, ""}};
    ForEachScalar([&](const char* key, const auto& field, Range) { defaults[key] = fmt::format("{}", field); });
    defaults[kTimeDelayNothanks] = std::string("2");  // g++ 12 warns in error about assigning the bare literal
    // Without a registered default, the field keeps its own value when the service has none for
    // this key.
    defaults.erase(kTimeTryWeaponChallenge);
    return defaults;
}

void ReportWrongKind(std::string_view key, std::string_view text) {
    log::Warning("The remote value '{}' is ignored: '{}' is of the wrong kind", key, text);
}

/// As 1 or 0.
std::optional<std::int64_t> ParseSwitch(std::string_view text) {
    // Case and surrounding blanks do not count: " ON " gives 1. Any other word or number, such as
    // "2", is of the wrong kind.
    const std::string word = LowerCase(std::string(TrimText(text)));
    if (word == "true" || word == "1" || word == "yes" || word == "on") return 1;
    if (word == "false" || word == "0" || word == "no" || word == "off") return 0;
    return std::nullopt;
}

// The field changes only at the last line; a missing, malformed or out-of-range value leaves it
// alone. A TIME_TRY_WEAPON of "0" parses but lies below the least wait of 1, so the 90 seconds
// stay.
template <class T>
void ReadScalar(const char* key, T& field, Range allowed) {
    const std::optional<std::string> text = RemoteConfigService::Get().GetValue(key);
    if (!text) return;
    const std::optional<std::int64_t> value =
        std::is_same_v<T, bool> ? ParseSwitch(*text) : ParseNumber<std::int64_t>(*text);
    if (!value) return ReportWrongKind(key, *text);
    if (*value < allowed.least || *value > allowed.most) {
        return log::Warning("The remote value '{}' is ignored: {} is not within {} to {}", key, *value, allowed.least,
                            allowed.most);
    }
    field = static_cast<T>(*value);
}

// A missing value and an empty one look the same to the callers.
std::string ReadText(std::string_view key) {
    return RemoteConfigService::Get().GetValue(key).value_or("");
}

std::vector<std::string> ReadList(std::string_view key) {
    const std::string text = ReadText(key);
    // Blank text has to mean no entries at all, not one empty entry.
    return TrimText(text).empty() ? std::vector<std::string>{} : SplitText(text, ',');
}

/// A level named twice would be played twice, and a later one never.
std::vector<std::string> ReadLevelOrder() {
    std::vector<std::string> order = ReadList(kMapSortOrder);
    for (auto name = order.begin(); name != order.end(); ++name) {
        // Searches only the names before this one, and gets the end of that stretch, which is the
        // name itself, if there is no match. In "3,1,3" the last name finds the first, and the
        // whole order is dropped, as if none had been sent.
        if (std::find(order.begin(), name, *name) == name) continue;
        log::Warning("The remote value '{}' is ignored: it names '{}' twice", kMapSortOrder, *name);
        return {};
    }
    return order;
}

/// The list names further keys: "LEVEL_TEST_12" holds the stand-in for the level "12".
void ReadTestLevels() {
    Config::testLevels.clear();
    for (std::string key : ReadList(kTestLevels)) {
        // Read under the full key, before the prefix is cut off below.
        const std::string standIn = ReadText(key);
        if (TrimText(standIn).empty()) continue;
        // Each pass shortens the key and searches on from the cut, so the loop ends.
        // "LEVEL_TEST_12" loses its first 11 characters and leaves "12".
        for (auto at = key.find(kTestLevelPrefix); at != std::string::npos; at = key.find(kTestLevelPrefix, at)) {
            key.erase(at, kTestLevelPrefix.size());
        }
        Config::testLevels.emplace(key, standIn);
    }
}

void ReadNewWeapons() {
    const std::string text = ReadText(kNewWeapons);
    UnlockSkinRemoteConfig offers;
    if (!text.empty() && !ReadJson(text, offers)) ReportWrongKind(kNewWeapons, text);
    for (const RescueSkinConfig& offer : offers.weapons) {
        // Looks into the store configuration that MainModel::LoadConfig parses, so that must have
        // happened by now. If two offers name the same level, the first one stays.
        if (MainModel::storeConfig.GetWeapon(offer.skin)) {
            Config::unlockWeapons.emplace(offer.level, offer.skin);
        } else {
            log::Warning("The remote value '{}' offers weapon {}, which the store does not have", kNewWeapons,
                         offer.skin);
        }
    }
}

}  // namespace

void RemoteConfig::Reset() {
    launchValues.Restore();
}

void RemoteConfig::OnCreate() {
    // The answers of the service come back to this component, perhaps after the scene has changed,
    // so it has to live on.
    World::Get().KeepAcrossScenes(Owner());
    // Read before Defaults() is called, so the choice kept from the last launch is also the
    // registered default. In the other order the compiled-in value would be registered.
    forcePlayBegin = stored::Read(kForcePlayBegin, forcePlayBegin);
    RemoteConfigService::Get().SetDefaults(Defaults());
    log::Info("Remote configuration: defaults registered");
    Listen(CrashlyticsInit::firebaseInitializedEvent, &RemoteConfig::Fetch);
}

void RemoteConfig::Fetch() {
    log::Info("Remote configuration: fetching");
    RemoteConfigService::Get().Fetch(/*cacheSeconds=*/0, {this, &RemoteConfig::Activate});
}

// Fetched values take effect only once they are activated, so Parse has to wait for this second
// step.
void RemoteConfig::Activate() {
    RemoteConfigService::Get().Activate({this, &RemoteConfig::Parse});
}

// Runs when the values are in force. The order of levels goes to the level list, if there is one;
// everything else lands in the static fields.
void RemoteConfig::Parse() {
    if (LevelConfig::instance) LevelConfig::instance->UpdateSortDefault(ReadLevelOrder());
    levelsSpecialShop = ReadList(kSpecialShop);
    ForEachScalar([](const char* key, auto& field, Range allowed) { ReadScalar(key, field, allowed); });
    ReadTestLevels();
    ReadNewWeapons();

    // Kept for OnCreate of the next launch, which needs it before any answer has come. It must
    // follow ForEachScalar, which may just have changed the field.
    stored::Write(kForcePlayBegin, forcePlayBegin);
    Settings::Get().Flush();
    // Comes last, so that whatever reacts to it finds the fields filled and the setting flushed.
    SystemController::LoadConfigSuccess();
}

}  // namespace stone
