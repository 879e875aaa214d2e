/*
 * Runs the booster draw from opening to prize. An opening signal stores the weapons and stops,
 * freezes time, resets the reels and pops the frame up, after which the reels start. Each reel
 * keeps its own prize; claiming all collects those prizes, passes them to ChallengeController and
 * closes. Closing releases the frozen time first, and that same time warp tells the reels whether
 * the draw is still open. A separate board lists what was won.
 */
#include "challenge/draw/panel_gacha_challenge.h"

#include <algorithm>

#include "challenge/draw/draw_items.h"
#include "challenge/draw/roll_booster_challenge.h"
#include "core/animation/game_extension.h"
#include "core/config/challenge_config.h"
#include "core/main_model.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "home/widgets/click.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {
namespace {

constexpr float kPopTime = 0.25f;
constexpr float kGetAllDelay = 5;
constexpr float kDetailTime = 3;

// An earlier pop on the same object is killed first, or two tweens would set its scale at once.
// Activation comes before scaling so that a hidden object can be shown this way.
void Pop(Object& object, float from, float to, Callback<> then = {}) {
    tween::Kill(object);
    object.SetActive(true);
    GameExtension::ScaleObject(object, from, to, kPopTime, 0, std::move(then));
}

/// Heals of any size become one, and healing on kills does not add up.
void AddPrize(BoosterDraw& draw, BoosterType booster) {
    const bool heals = booster == BoosterType::HealFull || booster == BoosterType::Heal50;
    // All heals share the Heal20 key but bring their own percentages. If the configuration gives
    // 20 and 50 for Heal20 and Heal50, drawing both leaves one entry of 70. Two DamageUp prizes
    // add up likewise, while a second HealOnKill leaves the first entry as it is.
    const BoosterType key = heals ? BoosterType::Heal20 : booster;
    const auto entry = std::ranges::find(draw, key, &BoosterDraw::value_type::first);
    if (entry == draw.end()) {
        draw.emplace_back(key, BoosterOf(booster).percent);
    } else if (booster != BoosterType::HealOnKill) {
        entry->second += BoosterOf(booster).percent;
    }
}

}  // namespace

void PanelGachaChallenge::Describe(Schema<PanelGachaChallenge>& schema) {
    schema.Field("m_mask", &PanelGachaChallenge::m_mask).Required();
    schema.Field("m_itemDetail", &PanelGachaChallenge::m_itemDetail).Required();
    schema.Field("m_contentGacha", &PanelGachaChallenge::m_contentGacha).Required();
    schema.Field("m_contentReslut", &PanelGachaChallenge::m_contentReslut).Required();
    schema.Field("m_buttonGetAll", &PanelGachaChallenge::m_buttonGetAll).Required();
    schema.Field("m_rollBoosters", &PanelGachaChallenge::m_rollBoosters);
    schema.Handler("ClaimAllBoosterOnclick", &PanelGachaChallenge::ClaimAllBoosterOnclick);
}

void PanelGachaChallenge::OnAuthor() {
    // The size is tested first, since back() on an empty list is undefined. OnStartRoll relies on
    // this layout when it uses the indices 0 to 2.
    if (m_rollBoosters.size() != 3 || !m_rollBoosters.back()->IsGachaWeapon())
        Refuse("m_rollBoosters needs two booster reels and a weapon reel");
}

void PanelGachaChallenge::OnCreate() {
    // The flag is static and outlives the panel, so one left over from an earlier panel must not
    // turn the first weapon reel here.
    rollWeapon = false;
    Listen(ChallengeController::onActiveGachaEvent, &PanelGachaChallenge::OnActiveGacha);
    Listen(ChallengeController::onDetailGachaEvent, &PanelGachaChallenge::OnActiveDetailGacha);
    Listen(onLockGachaEvent, [this](bool isLock) { lockGacha = isLock; });
}

void PanelGachaChallenge::Close() {
    ChallengeController::ActiveGacha(false, {}, BoosterType::Unknown, BoosterType::Unknown);
}

bool PanelGachaChallenge::FollowsRevival() {
    // True for counts of 2, 4, 6 and so on; false for 0, 1 and 3.
    return MainModel::countReviveChallenge > 0 && MainModel::countReviveChallenge % 2 == 0;
}

void PanelGachaChallenge::AfterVideo(Callback<> reward) const {
    if (IsOpen()) AdsManager::Instance->ShowVideoReward(std::move(reward));
}

void PanelGachaChallenge::OnActiveGacha(bool active, const std::vector<int>& weapons, BoosterType type1,
                                        BoosterType type2) {
    // Stored before the content is shown, because OnStartRoll reads these only when the frame has
    // finished growing.
    m_idWeapon = weapons;
    m_boosterTypeReward1 = type1;
    m_boosterTypeReward2 = type2;
    m_mask->SetActive(active);
    ShowContent(active);
}

void PanelGachaChallenge::ShowContent(bool show) {
    // Stopped on closing as well as opening; a timer left from a draw claimed within its five
    // seconds would pop the button up later.
    m_getAllTimer.Stop();
    if (!show) {
        // Released before the frame shrinks, so IsOpen is already false during that quarter of a
        // second and a second claim finds the draw closed.
        m_standstill.reset();
        return Pop(*m_contentGacha, 1, 0, {this, [this] { m_contentGacha->SetActive(false); }});
    }
    m_standstill.emplace(0);
    lockGacha = true;
    m_buttonGetAll->SetActive(false);
    for (const auto& reel : m_rollBoosters) reel->Reset();
    Pop(*m_contentGacha, 0, 1, {this, &PanelGachaChallenge::OnStartRoll});
    m_getAllTimer = Start(IWaitGetAllBooster());
}

void PanelGachaChallenge::OnStartRoll() {
    // The reels take 1 and 3 seconds, so they come to rest one after the other and before the
    // button that claims all appears.
    m_rollBoosters[0]->StartRollBooster(1, m_boosterTypeReward1);
    m_rollBoosters[1]->StartRollBooster(3, m_boosterTypeReward2);
    // The exchange hands the flag over and clears it, so it serves a single draw.
    m_rollBoosters[2]->UpdateUIWeapon(m_idWeapon, std::exchange(rollWeapon, false));
}

Routine PanelGachaChallenge::IWaitGetAllBooster() {
    // Real seconds, because the draw itself holds game time at zero.
    co_await RealSeconds(kGetAllDelay);
    Pop(*m_buttonGetAll, 0, 1);
    lockGacha = false;
}

void PanelGachaChallenge::ClaimAllBoosterOnclick() {
    if (lockGacha) return;
    PlayClick();
    AfterVideo({this, &PanelGachaChallenge::ClaimRewardAll});
}

void PanelGachaChallenge::ClaimRewardAll() {
    BoosterDraw draw;
    for (const auto& reel : m_rollBoosters) {
        // A reel that has not stopped, or a weapon reel still covered, has an empty prize and adds
        // nothing.
        if (reel->Reward.weapon != -1) ChallengeController::TryWeaponChallenge(reel->Reward.weapon);
        if (reel->Reward.booster != BoosterType::Unknown) AddPrize(draw, reel->Reward.booster);
    }
    ChallengeController::DetailGacha(draw);
    if (FollowsRevival()) {
        TrackingManager::WatchAdChallengeGetAllRevive();
    } else {
        TrackingManager::WatchAdChallengeGetAll();
    }
    Close();
}

void PanelGachaChallenge::OnActiveDetailGacha(const BoosterDraw& detail) {
    // A draw that won only a weapon has no lines to show and leaves the board alone.
    if (detail.empty()) return;
    for (Object* line : m_contentReslut->Children()) DestroyNow(line);
    Pop(*m_contentReslut, 0, 1);
    for (const auto& [booster, percent] : detail) Clone(m_itemDetail, m_contentReslut).Initialized(booster, percent);
    // Restarted rather than started anew, so that the wait of an earlier board does not hide these
    // lines too soon.
    Restart(m_detailTimer, IWaitDetailBooster());
}

Routine PanelGachaChallenge::IWaitDetailBooster() {
    co_await RealSeconds(kDetailTime);
    Pop(*m_contentReslut, 1, 0);
    co_await Seconds(kPopTime);
    m_contentReslut->SetActive(false);
}

}  // namespace stone
