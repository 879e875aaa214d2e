/*
 * Shows a week of gifts and pays out the cell that waits today. One of three gift tables is in
 * force, chosen by the remote config and by whether the player is still in the first seven days;
 * the icons shown follow the same choice. InitRewards turns the stored progress into m_count and
 * m_waiting, from which the cells and buttons are drawn. Plain claims go straight to ClaimReward,
 * while doubled ones come back from the video through an event that is heard while the popup is
 * enabled. ClaimReward stores the day, grants the gift, and then either animates the cell or
 * closes the popup.
 */
#include "home/popups/popup_daily_reward.h"

#include <array>

#include "core/coroutine_helper.h"
#include "core/game_asset_manager.h"
#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "engine/animation/tween.h"
#include "engine/base/settings.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/widgets/click.h"
#include "services/ads_manager.h"

namespace stone {

namespace {

constexpr int kDays = 7;
constexpr float kPlainClaimSeconds = 3;
constexpr float kHeartsAfterCoinsSeconds = 1.5f;

// A weapon stands alone: Present and Grant both return after handling it, so coins or hearts
// beside it would be ignored.
struct Gift {
    int coins = 0;
    int hearts = 0;
    int weapon = 0;
    bool firework = false;  ///< In place of the coins' flight.
};

using Week = std::array<Gift, kDays>;

constexpr Week kStandardWeek{{{.coins = 1000, .firework = true},
                              {.weapon = 5},
                              {.hearts = 5},
                              {.coins = 5000},
                              {.weapon = 4},
                              {.hearts = 10},
                              {.coins = 10000, .hearts = 10}}};
constexpr Week kFirstWeek{
    {{.weapon = 5}, {.weapon = 8}, {.weapon = 15}, {.weapon = 10}, {.weapon = 14}, {.weapon = 26}, {.weapon = 28}}};
// Filled by position, coins first and then hearts: the third day gives 3000 coins and 3 hearts.
constexpr Week kLaterWeek{{{1000, 1}, {2000, 2}, {3000, 3}, {4000, 4}, {5000, 5}, {6000, 6}, {7000, 7}}};

// Icons() makes the same tests in the same order; the two must change together, or a cell would
// show one gift and pay another. ClaimReward also relies on getting a reference to the table
// itself, not a copy.
const Week& CurrentWeek() {
    if (!RemoteConfig::showAlterDailyReward) return kStandardWeek;
    return MainModel::first7DayDailyReward ? kFirstWeek : kLaterWeek;
}

// Coins and hearts share one label on two lines: the standard week's last day ends in "10 hearts"
// below its coins. With hearts alone there is no leading line break.
void Present(const Gift& gift, Image& icon) {
    std::string& text = icon.Owner().Child<Label>("text-description").text;
    if (gift.weapon != 0) {
        GameAssetManager::api->GetWeapon(gift.weapon, &icon, false);
        const CoinWeaponConfig* weapon = MainModel::storeConfig.GetWeapon(gift.weapon);
        // A weapon that the store config does not list keeps its icon call but gets an empty
        // description.
        text = weapon ? weapon->name : "";
        return;
    }
    text = gift.coins > 0 ? GameUtils::CoinToString(gift.coins) + " coins" : "";
    if (gift.hearts == 0) return;
    if (!text.empty()) text += '\n';
    text += std::to_string(gift.hearts) + (gift.hearts == 1 ? " heart" : " hearts");
}

/// The hearts are paid with the coins; only their flight waits.
Routine IHeartsAfterCoins(int hearts) {
    co_await Seconds(kHeartsAfterCoinsSeconds);
    MainController::bonusHeartEvent.Raise(hearts);
}

// The ratio does not touch weapons, which are bought at a price of 0. For the standard week's last
// day at ratio 2, the 20 hearts and 20000 coins are granted at once, and the heart event follows
// 1.5 seconds later.
void Grant(const Gift& gift, int ratio) {
    if (gift.weapon != 0) return MainController::BuyCoinWeapon(0, gift.weapon);
    if (gift.coins == 0) return MainController::BonusHeart(ratio * gift.hearts);
    if (gift.hearts > 0) MainModel::UpdateHeart(ratio * gift.hearts);
    (gift.firework ? MainController::BonusCoinEff : MainController::BonusCoin)(ratio * gift.coins);
    if (gift.hearts > 0) CoroutineHelper::NewCoroutine(IHeartsAfterCoins(ratio * gift.hearts));
}

}  // namespace

void PopupDailyReward::Describe(Schema<PopupDailyReward>& schema) {
    schema.Field("m_days", &PopupDailyReward::m_days).Required();
    schema.Field("m_iconDaily", &PopupDailyReward::m_iconDaily).Required();
    schema.Field("m_iconAlterDaily", &PopupDailyReward::m_iconAlterDaily).Required();
    schema.Field("m_iconFirst7Day", &PopupDailyReward::m_iconFirst7Day).Required();
    schema.Field("m_buttonBack", &PopupDailyReward::m_buttonBack).Required();
    schema.Field("m_buttonClaim", &PopupDailyReward::m_buttonClaim).Required();
    schema.Field("m_buttonClaimX2", &PopupDailyReward::m_buttonClaimX2).Required();
    schema.Field("m_buttonClaimSkin", &PopupDailyReward::m_buttonClaimSkin).Required();
    schema.Handler("ClaimOnclick", &PopupDailyReward::ClaimOnclick);
    schema.Handler("ClaimX2Onclick", &PopupDailyReward::ClaimX2Onclick);
    schema.Handler("CloseOnclick", &PopupDailyReward::CloseOnclick);
}

// The loops below index all four lists up to kDays with no check of their own, so a wrong size has
// to be refused here.
void PopupDailyReward::OnAuthor() {
    for (const auto size : {m_days.size(), m_iconDaily.size(), m_iconAlterDaily.size(), m_iconFirst7Day.size()}) {
        if (size != kDays) Refuse("the calendar needs seven days, and seven icons of each kind");
    }
}

// All three icon sets are filled once, whichever table is in force; InitRewards then merely
// switches which set is visible.
void PopupDailyReward::OnCreate() {
    for (int day = 0; day < kDays; ++day) {
        Present(kStandardWeek[day], *m_iconDaily[day]);
        Present(kFirstWeek[day], *m_iconFirst7Day[day]);
        Present(kLaterWeek[day], *m_iconAlterDaily[day]);
    }
}

void PopupDailyReward::OnEnable() {
    Listen(MainController::claimX2DailyRewardEvent, &PopupDailyReward::OnClaimX2);
    InitRewards();
}

void PopupDailyReward::OnDisable() {
    Unlisten(MainController::claimX2DailyRewardEvent);
}

const std::vector<Ref<Image>>& PopupDailyReward::Icons() const {
    if (!RemoteConfig::showAlterDailyReward) return m_iconDaily;
    return MainModel::first7DayDailyReward ? m_iconFirst7Day : m_iconAlterDaily;
}

// The stored count is read as the index of the last claimed cell. With 2 stored and a gift
// waiting, cells 0 to 2 are checked, 3 glows and 4 to 6 are locked; with nothing waiting, cell 2
// glows instead. A stored 6 is a finished week and is treated like none, so the next waiting gift
// is cell 0 again.
void PopupDailyReward::InitRewards() {
    m_waiting = MainModel::HasDailyReward();
    const int claimed = MainModel::dailyRewardCount;
    const int last = claimed >= 0 && claimed < kDays - 1 ? claimed : -1;
    m_count = m_waiting ? last + 1 : last;

    for (int day = 0; day < kDays; ++day) {
        for (const auto* icons : {&m_iconDaily, &m_iconFirst7Day, &m_iconAlterDaily}) {
            (*icons)[day]->SetActive(icons == &Icons());
        }
        m_days[day]->Child("glow").SetActive(day == m_count);
        m_days[day]->Child("check").SetActive(day <= last);
        m_days[day]->Child("icon-lock").SetActive(day > m_count);
        // The same colour that ShowClaimAnim gives an icon when it is claimed, so that earlier
        // days match it.
        if (day <= last) m_iconFirst7Day[day]->color = Color{};
    }

    // m_waiting has to be tested first: without a waiting gift m_count may be -1, which is no
    // index into the week.
    const bool weapon = m_waiting && CurrentWeek()[m_count].weapon != 0;
    ShowButtons(m_waiting && !weapon, weapon, !m_waiting);
}

void PopupDailyReward::ShowButtons(bool video, bool weapon, bool back) {
    m_buttonClaimX2->SetActive(video);
    m_buttonClaimSkin->SetActive(weapon);
    m_buttonBack->SetActive(back);
    m_buttonClaim->SetActive(false);
    // A timer left from an earlier call would otherwise bring the claim and back buttons up after
    // the gift is gone.
    m_reveal.Stop();
    if (!video) return;
    // A gift that can be doubled shows the video button alone for three seconds, and then the
    // plain claim and the way out.
    m_reveal = After(kPlainClaimSeconds, [this] {
        m_buttonClaim->SetActive(true);
        m_buttonBack->SetActive(true);
    });
}

void PopupDailyReward::ClaimOnclick() {
    PlayClick();
    ClaimReward(1);
}

void PopupDailyReward::ClaimX2Onclick() {
    PlayClick();
    // Nothing is paid in this callback directly; OnClaimX2 does it when claimX2DailyRewardEvent
    // arrives.
    AdsManager::Instance->ShowVideoReward({this, [] { MainController::ClaimX2DailyReward(); }});
}

void PopupDailyReward::OnClaimX2() {
    ClaimReward(2);
    InitRewards();
}

void PopupDailyReward::CloseOnclick() {
    PlayClick();
    MainController::ClosePopup(PopupType::DailyReward);
}

// Clearing m_waiting and hiding the buttons comes first, so a second tap or a late video finds
// nothing to claim. m_count keeps pointing at the claimed cell until InitRewards runs again.
void PopupDailyReward::ClaimReward(int ratio) {
    if (!m_waiting) return;
    m_waiting = false;
    ShowButtons(false, false, false);

    // The day is stored first: the home screen's dot is refreshed when the gift arrives. Both reach the save at once.
    const Settings::Together together;
    // The table is held from before the model changes, since CurrentWeek() may answer differently
    // once the first week is reset.
    const Week& week = CurrentWeek();
    MainModel::ClaimDailyReward(m_count);
    Grant(week[m_count], ratio);
    // The addresses are compared to learn which table paid; the reset belongs to the last cell of
    // the first week and to no other table.
    if (&week == &kFirstWeek && m_count == kDays - 1) MainModel::ResetFirst7DayDailyReward();

    // Read again after the possible reset. While it holds, the popup stays open for the animation,
    // which redraws the cells when it ends; otherwise they are redrawn and the popup closes at
    // once.
    if (MainModel::first7DayDailyReward) return ShowClaimAnim(*Icons()[m_count]);
    InitRewards();
    MainController::ClosePopup(PopupType::DailyReward);
}

// A copy of the icon grows to four times its size while it fades, both over half a second, and is
// then destroyed. The copy is taken after the colour is set, so it starts out looking like the
// icon beneath it. Its description is hidden to keep the text from growing along.
void PopupDailyReward::ShowClaimAnim(Image& icon) {
    icon.color = Color{};
    Image& echo = Clone(icon, &icon.Owner(), icon.Position());
    echo.Owner().Child("text-description").SetActive(false);
    tween::Scale(echo, 4, 0.5f).OnComplete(this, [this] { InitRewards(); });
    tween::Fade(echo, 0, 0.5f).OnComplete(&echo, [&echo] { Destroy(echo); });

    Object& glow = m_days[m_count]->Child("fx-glow");
    glow.SetLocalScale(0);
    glow.SetActive(true);
    tween::Scale(glow, 1, 0.4f);
}

}  // namespace stone
