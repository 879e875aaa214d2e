/*
 * Turns the game's reports into events for the analytics and the attribution service. Reports that
 * may wait go through QueueForBoth into two queues on a single object, which m_api() makes on
 * first use. A routine started by firebaseInitializedEvent then sends at most one entry from each
 * queue per frame. SendToBoth passes the queues and calls the services directly, so its events can
 * overtake queued ones. Parameters are turned into text with AsText before they go to the
 * attribution service.
 */
#include "services/tracking_manager.h"

#include "core/main_model.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/services/advert_service.h"
#include "services/crashlytics_init.h"

namespace stone {

namespace {

using Parameters = TrackingManager::Parameters;

/// Later levels get no event of their own, because the services limit how many names there can be.
constexpr int kLastNumberedLevel = 30;
constexpr auto kImpressionEvent = "ad_impression";
constexpr auto kCurrency = "USD";

// Formats whichever type a parameter holds, so a level of 7 becomes the text 7 and a revenue of
// 0.25 the text 0.25. The names stay as they are.
AttributionService::Values AsText(const Parameters& parameters) {
    AttributionService::Values values;
    for (const auto& [name, value] : parameters) {
        values[name] = std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
    }
    return values;
}

// A null name gives an empty set and the value is ignored, so LOADING_START goes out bare, while
// FAIL_LEVEL for level 3 carries game_level = 3.
Parameters OneOrNone(const char* parameter, int value) {
    return parameter ? Parameters{{parameter, std::int64_t{value}}} : Parameters{};
}

void QueueForBoth(const std::string& eventName, const Parameters& parameters = {}) {
    TrackingManager::FirebaseLogEvent(eventName, parameters);
    TrackingManager::AppsFlyerLogEvent(eventName, AsText(parameters));
}

void SendToBoth(const std::string& eventName, const Parameters& parameters) {
    AnalyticsService::Get().LogEvent(eventName, parameters);
    AttributionService::Get().SendEvent(eventName, AsText(parameters));
}

}  // namespace

// The object is made while the reference is empty, so a report can be queued before anything else
// has set tracking up. It has to outlive scene changes, because the waiting events and the routine
// that sends them belong to it.
TrackingManager& TrackingManager::m_api() {
    if (!m_instance) {
        Object& object = World::Get().Create("tracking");
        World::Get().KeepAcrossScenes(object);
        m_instance = object.Add<TrackingManager>();
    }
    return *m_instance;
}

// The queue entry owns its name and values, so whatever the caller passed in may be gone by the
// time the event is sent, many frames later.
void TrackingManager::FirebaseLogEvent(std::string eventName, Parameters parameters) {
    m_api().m_firebaseQueue.emplace_back(std::move(eventName), std::move(parameters));
}

void TrackingManager::AppsFlyerLogEvent(std::string eventName, AttributionService::Values data) {
    m_api().m_appsflyerQueue.emplace_back(std::move(eventName), std::move(data));
}

void TrackingManager::StartChallengeLevel(int level) {
    log::Info("=== START_CHALLENGE: {}", level);
    QueueForBoth("CHALLENGE_PLAY");
    QueueForBoth(fmt::format("CHALLENGE_PLAY_LV{}", level));
}

// The campaign level appears only in the log line. The events carry the challenge level, once as a
// parameter and once in the name: 4 gives CHALLENGE_COMPLETE_LV4.
void TrackingManager::CompleteChallengeLevel(const std::string& level, const std::string& challengeLevel) {
    log::Info("=== COMPLETE_CHALLENGE: {} - {}", level, challengeLevel);
    QueueForBoth("CHALLENGE_COMPLETE", {{PARAM_CHALLENGE_LEVEL, challengeLevel}});
    QueueForBoth("CHALLENGE_COMPLETE_LV" + challengeLevel);
}

void TrackingManager::DetailChallengeNextWave(const std::string& level, const std::string& challengeLevel,
                                              const std::string& wave) {
    log::Info("=== DETAIL_CHALLENGE_WAVE: {} - {} - {}", level, challengeLevel, wave);
    QueueForBoth("CHALLENGE_NEXT_WAVE", {{PARAM_CHALLENGE_LEVEL, challengeLevel}, {PARAM_CHALLENGE_WAVE, wave}});
}

void TrackingManager::WatchAdsTryWeaponPopup(const std::string& level) {
    QueueForBoth("WATCH_AD_TRY_WEAPON_POPUP_INGAME", {{PARAM_AT_GAME_LEVEL, level}});
}

void TrackingManager::BuyTheme(const std::string& decoName, const std::string& decoData) {
    QueueForBoth("BUY_THEME", {{PARAM_DECO_NAME, decoName}, {PARAM_DECO_ID, decoData}});
}

void TrackingManager::GetAdsTheme(const std::string& decoName, const std::string& decoData) {
    QueueForBoth("WATCH_AD_GET_THEME", {{PARAM_DECO_NAME, decoName}, {PARAM_DECO_ID, decoData}});
}

void TrackingManager::AdsImpression(const AdImpression* impression) {
    if (!impression) return;
    const std::string platform = AdvertService::Get().Name();
    // An unknown revenue counts as 0 in the impression events, but it ends the method before
    // SendAdRevenue, so that no revenue record is made from a value nobody supplied.
    const double revenue = impression->revenue.value_or(0);
    const Parameters parameters{
        {"ad_platform", platform},
        {"ad_source", impression->network},
        {"ad_unit_name", impression->adUnit},
        {"ad_format", impression->instanceName},
        {"currency", kCurrency},
        {"value", revenue},
        {"precision", impression->precision},
    };
    // The two analytics events wait in the queue, while the attribution service gets its
    // impression directly below, whether or not the drain has started.
    FirebaseLogEvent(kImpressionEvent, parameters);
    FirebaseLogEvent("ad_impression_dunvo", {{"currency", kCurrency}, {"value", revenue}});
    AttributionService::Get().SendEvent(kImpressionEvent, AsText(parameters));

    if (!impression->revenue) return;
    const AttributionService::Values details{
        {"country", impression->country},           {"ad_unit", impression->adUnit},
        {"ad_type", impression->network},           {"placement", impression->placement},
        {"ecpm_payload", impression->encryptedCpm},
    };
    AttributionService::Get().SendAdRevenue({LowerCase(platform), platform, revenue, kCurrency, details});
}

// The action is reported together with the current map's name: a map name of forest and a key of
// jump give forest_JUMP. The name is read during the call, so it fits the level being played.
void TrackingManager::BehaviourTrackingIngame(const std::string& level, const std::string& key) {
    SendToBoth("BEHAVIOUR_ACTION_INGAME",
               {{PARAM_GAME_LEVEL, level}, {PARAM_ACTION_INGAME, MainModel::mapLevelName + "_" + UpperCase(key)}});
}

void TrackingManager::Queue(const char* eventName, const char* parameter, int value) {
    QueueForBoth(eventName, OneOrNone(parameter, value));
}

// Level 12 with LEVEL_START queues LEVEL_START_12 without parameters, then LEVEL_START with
// game_level = 12. Level 31 is past the limit and queues only the second, so the plain event
// counts all levels.
void TrackingManager::QueueNumbered(const char* eventName, int level) {
    if (level <= kLastNumberedLevel) QueueForBoth(fmt::format("{}_{}", eventName, level));
    Queue(eventName, PARAM_GAME_LEVEL, level);
}

void TrackingManager::SendNow(const char* eventName, const char* parameter, int value) {
    SendToBoth(eventName, OneOrNone(parameter, value));
}

void TrackingManager::OnCreate() {
    Listen(CrashlyticsInit::firebaseInitializedEvent, &TrackingManager::InitializeTracking);
}

void TrackingManager::InitializeTracking() {
    Restart(m_drain, IInitTracking());
}

Routine TrackingManager::IInitTracking() {
    log::Info("========== FireBase TrackingManager Initialized: ==========");
    while (true) {
        // This wait hands control back to the game; without it the endless loop would block the
        // frame. Each pass sends at most one entry per service, so ten waiting analytics events
        // take ten frames.
        co_await EndOfFrame();
        // The entry is removed only after the call, because the arguments refer to the entry
        // itself. The queues are tested separately, so an empty one does not hold up the other.
        if (!m_firebaseQueue.empty()) {
            AnalyticsService::Get().LogEvent(m_firebaseQueue.front().first, m_firebaseQueue.front().second);
            m_firebaseQueue.pop_front();
        }
        if (!m_appsflyerQueue.empty()) {
            AttributionService::Get().SendEvent(m_appsflyerQueue.front().first, m_appsflyerQueue.front().second);
            m_appsflyerQueue.pop_front();
        }
    }
}

}  // namespace stone
