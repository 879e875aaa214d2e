/*
 * Offers each reportable action as a static call, so callers need neither an object nor the event
 * names. Short calls are written here with three private helpers: Queue for a plain event,
 * QueueNumbered for one that also gets a name per level, and SendNow for one that skips the
 * queues. Calls that need more than that are defined in the source file. The queues and the
 * routine that empties them belong to the single instance behind m_api().
 */
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "engine/services/analytics_service.h"
#include "engine/services/attribution_service.h"

namespace stone {

// A declaration is enough here, since AdsImpression takes a pointer; code that reads the members
// needs the full type.
struct AdImpression;

/// Reports what the player does to the analytics and the attribution service; callers fire and forget. Reports wait
/// until the services are ready, and then leave one a frame. This header is the table of all events.
class TrackingManager : public Component {
public:
    using Parameters = AnalyticsService::Parameters;

    // These strings leave the game as parameter names, so to the services a changed string is a
    // new parameter, apart from the values gathered under the old one.
    static constexpr auto PARAM_GAME_LEVEL = "game_level";
    // The weapon popup reports its level under this name and not under game_level, so a query on
    // one of them misses the other.
    static constexpr auto PARAM_AT_GAME_LEVEL = "at_level";
    static constexpr auto PARAM_SKIN = "skin";
    static constexpr auto PARAM_DECO_NAME = "deco_name";
    static constexpr auto PARAM_DECO_ID = "deco_id";
    static constexpr auto PARAM_CHALLENGE_REVIVE = "revive_coin";
    static constexpr auto PARAM_CHALLENGE_LEVEL = "challenge_level";
    static constexpr auto PARAM_CHALLENGE_WAVE = "wave_game";
    static constexpr auto PARAM_ACTION_INGAME = "action_ingame";

    /// The one front, made on first use.
    static TrackingManager& m_api();

    // Queue an event for one service only.
    static void FirebaseLogEvent(std::string eventName, Parameters parameters = {});
    // The values have to be text already. Events meant for both services get there through
    // QueueForBoth, which does the conversion.
    static void AppsFlyerLogEvent(std::string eventName, AttributionService::Values data = {});

    // Start-up and the campaign
    static void LoadingStart() { Queue("LOADING_START"); }
    static void LoadingEnd() { Queue("LOADING_FINISH"); }
    static void StartLevel(int level) { QueueNumbered("LEVEL_START", level); }
    // Start and completion also get a name per level, up to a limit. The three calls below send
    // the level as a parameter only.
    static void CompleteLevel(int level) { QueueNumbered("COMPLETE_LEVEL", level); }
    static void FailLevel(int level) { Queue("FAIL_LEVEL", PARAM_GAME_LEVEL, level); }
    static void ReviveLevel(int level) { Queue("WATCH_AD_REVIVE", PARAM_GAME_LEVEL, level); }
    static void SkipLevel(int level) { Queue("WATCH_AD_SKIP_LEVEL", PARAM_GAME_LEVEL, level); }

    // The challenge mode
    static void StartChallengeLevel(int level);
    static void CompleteChallengeLevel(const std::string& level, const std::string& challengeLevel);
    static void DetailChallengeNextWave(const std::string& level, const std::string& challengeLevel,
                                        const std::string& wave);
    static void ChallengeReviveCoin(int rivive) { Queue("CHALLENGE_REVIVE_COIN", PARAM_CHALLENGE_REVIVE, rivive); }
    static void WatchAdChallengeRevive() { Queue("WATCH_AD_CHALLENGE_REVIVE"); }
    static void WatchAdChallengeWeapon() { Queue("WATCH_AD_CHALLENGE_WEAPON"); }
    static void WatchAdChallengeWeaponRevive() { Queue("WATCH_AD_CHALLENGE_WEAPON_REVIVE"); }
    static void WatchAdChallengeGetAll() { Queue("WATCH_AD_CHALLENGE_GETALL"); }
    static void WatchAdChallengeGetAllRevive() { Queue("WATCH_AD_CHALLENGE_GETALL_REVIVE"); }
    // Event names are case-sensitive in Firebase, so the small x is part of the name and must
    // stay.
    static void WatchAdChallengex2Reward() { Queue("WATCH_AD_CHALLENGE_x2REWARD"); }

    // Offers in a level
    static void WatchAdsGameLive() { Queue("WATCH_AD_INGAME_LIVE"); }
    static void WatchAdsGameCoin() { Queue("WATCH_AD_INGAME_COIN"); }
    static void WatchAdsGameMagnet() { Queue("WATCH_AD_INGAME_MAGNET"); }
    static void TrySkinAdsInGame(int skin) { Queue("WATCH_AD_INGAME_TRY_SKIN", PARAM_SKIN, skin); }
    // A weapon's number travels under the same skin parameter as a skin's; only the event name
    // tells the two apart.
    static void TryWeaponAdsInGame(int skin) { Queue("WATCH_AD_INGAME_TRY_WEAPON", PARAM_SKIN, skin); }
    static void KeepTryWeaponAdsInGame() { Queue("WATCH_AD_KEEP_WEAPON"); }
    static void WatchAdsBoostDamage() { Queue("WATCH_AD_X2_DAMAGE"); }
    static void WatchAdsBoostHealth() { Queue("WATCH_AD_X2_HEALTH"); }
    static void WatchAdsTryWeaponPopup(const std::string& level);

    // The home screen, its popups and the store
    static void WatchAdsTrySkin(int skinId) { Queue("WATCH_AD_TRY_SKIN", PARAM_SKIN, skinId); }
    static void WatchAdsTryWeapon(int skinId) { Queue("WATCH_AD_TRY_WEAPON", PARAM_SKIN, skinId); }
    static void WatchAdsUnlockSkin(int skinId) { Queue("WATCH_AD_UNLOCK_SKIN", PARAM_SKIN, skinId); }
    // The name sent says GET_WEAPON. UNLOCK_WEAPON is a separate event, sent by UnlockWeapon
    // below, and the two should not be mixed up when reading reports.
    static void WatchAdsUnlockWeapon(int skinId) { Queue("WATCH_AD_GET_WEAPON", PARAM_SKIN, skinId); }
    static void WatchAdsX2Reward() { Queue("WATCH_AD_X2REWARD"); }
    static void WatchAdsMenuLive() { Queue("WATCH_AD_MENU_LIVE"); }
    static void WatchAdsMenuCoin() { Queue("WATCH_AD_MENU_COIN"); }
    static void StoreWeaponOpen() { Queue("TAPPING_ON_WEAPON_BUTTON"); }
    // Both theme calls send the same pair, deco_name and deco_id, as text, so purchases and advert
    // rewards can be compared theme by theme.
    static void BuyTheme(const std::string& decoName, const std::string& decoData);
    static void GetAdsTheme(const std::string& decoName, const std::string& decoData);
    static void LuckySpin() { Queue("WATCH_AD_LUCKY_SPIN"); }
    static void LuckySpinX2() { Queue("WATCH_AD_LUCKY_SPIN_X2"); }
    static void ChestReward() { Queue("WATCH_AD_CHEST"); }
    static void TreasureOpen() { Queue("TREASURE_OPEN"); }
    static void KeyTreasure() { Queue("WATCH_AD_TREASURE_KEY"); }
    static void SpecialShopOpen() { Queue("SPECIAL_SHOP_OPEN"); }
    static void SpecialShopBuySkin() { Queue("SPECIAL_SHOP_BUY_SKIN"); }
    static void SpecialShopBuyCoin() { Queue("SPECIAL_SHOP_BUY_COIN"); }
    static void SpecialShopBuyLive() { Queue("SPECIAL_SHOP_BUY_LIVE"); }

    // Adverts
    static void VideoRewardShow() { Queue("rewarded_show"); }
    static void VideoRewardComplete() { Queue("rewarded_show_complete"); }
    // Null is accepted and reports nothing. An impression without revenue still yields the
    // impression events, but no revenue record.
    static void AdsImpression(const AdImpression* impression);

    // These pass the queues, and go out at once.
    static void BehaviourAutoFire() { SendNow("TAPPING_ON_AUTO_BUTTON"); }
    // Takes no map name, because that is read from MainModel at the moment of the call.
    static void BehaviourTrackingIngame(const std::string& level, const std::string& key);
    static void WatchAdsBonusCoin() { SendNow("WATCH_AD_BONUS_COIN"); }
    static void UnlockSkin(int skinId) { SendNow("UNLOCK_SKIN", PARAM_SKIN, skinId); }
    static void UnlockWeapon(int skinId) { SendNow("UNLOCK_WEAPON", PARAM_SKIN, skinId); }
    static void UnlockWeaponChest(int skinId) { SendNow("GET_WEAPON_CHEST_INGAME", PARAM_SKIN, skinId); }

private:
    // Without a parameter name the value is dropped, so a number has to come with its name. A
    // value of 0 under a name is sent like any other.
    static void Queue(const char* eventName, const char* parameter = nullptr, int value = 0);
    static void QueueNumbered(const char* eventName, int level);
    // Calls both services before it returns; the order against events that are still queued is not
    // kept.
    static void SendNow(const char* eventName, const char* parameter = nullptr, int value = 0);

    void OnCreate() override;
    void InitializeTracking();
    // Loops without end, so nothing may wait for it to finish.
    Routine IInitTracking();

    // Empty until the first call of m_api(), so even the static functions of this class reach the
    // object through that call and not through this reference.
    static inline Ref<TrackingManager> m_instance;

    // Entries wait in the order of the calls and leave from the front. If the dependency check
    // fails, the drain does not start and they stay here.
    std::deque<std::pair<std::string, Parameters>> m_firebaseQueue;
    // Kept apart from the analytics queue because each can be filled alone. When their lengths
    // differ, the two copies of one event leave in different frames.
    std::deque<std::pair<std::string, AttributionService::Values>> m_appsflyerQueue;
    // The routine that InitializeTracking starts; nothing is running here before
    // firebaseInitializedEvent.
    RoutineHandle m_drain;
};

}  // namespace stone
