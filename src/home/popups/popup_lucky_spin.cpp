/*
 * Runs a wheel of ten prizes: a spin is started by a tap or by an event after a video, turns the
 * wheel by a random number of slices, and pays whatever lies under the arrow when it stops. The
 * prize is found from the layout, through the names of the slice objects, and not from the random
 * number. It is granted as soon as the result appears, and a further video adds the same amount
 * again. m_spining blocks a second spin and hides the back button. The coin and heart displays
 * follow the model's events with a delay, and closing goes through a clip before the popup is
 * really closed.
 */
#include "home/popups/popup_lucky_spin.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/game_asset_manager.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "home/widgets/click.h"
#include "home/widgets/coin_counter.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {

namespace {

// Ten slices of 36 degrees fill the circle, so 60 to 70 slices are six to seven full turns.
constexpr float kSliceDegrees = 36;
constexpr int kFewestSlices = 60;
constexpr int kMostSlices = 70;
constexpr float kSpinSeconds = 6;
// The counters wait for what flies to them.
constexpr float kCoinDelay = 1.6f;
constexpr float kHeartDelay = 1.4f;

// The slice is the name of the wheel object that stands for the prize. A row with neither coins
// nor hearts means a weapon, as "10" does, and its text stays empty because ShowResult shows a
// skin instead.
struct Prize {
    bool IsWeapon() const { return coins == 0 && hearts == 0; }

    std::string_view slice;
    int coins;
    int hearts;
    const char* text;
};

constexpr std::array<Prize, 10> kPrizes{{
    {"1", 100, 0, "+100 COINS"},
    {"2", 0, 1, "+1 HEART"},
    {"3", 200, 0, "+200 COINS"},
    {"4", 0, 2, "+2 HEARTS"},
    {"5", 100, 0, "+100 COINS"},
    {"6", 500, 2, "+500 COINS\n+2 HEARTS"},
    {"7", 500, 0, "+500 COINS"},
    {"8", 0, 1, "+1 HEART"},
    {"9", 100, 0, "+100 COINS"},
    {"10", 0, 0, ""},
}};

// Null for a name outside the table.
const Prize* PrizeOf(std::string_view slice) {
    const auto found = std::ranges::find(kPrizes, slice, &Prize::slice);
    return found == kPrizes.end() ? nullptr : &*found;
}

// Slow at both ends and fast in the middle: a quarter of the time covers about 0.016 of the way,
// half of it 0.5, and three quarters about 0.984. Both branches meet at 0.5.
float InOutQuint(float t) {
    return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - 16 * std::pow(1 - t, 5.0f);
}

}  // namespace

void PopupLuckySpin::Describe(Schema<PopupLuckySpin>& schema) {
    schema.Field("m_spin", &PopupLuckySpin::m_spin).Required();
    schema.Field("m_buttonSpin", &PopupLuckySpin::m_buttonSpin).Required();
    schema.Field("m_buttonSpinAds", &PopupLuckySpin::m_buttonSpinAds).Required();
    schema.Field("m_arrow", &PopupLuckySpin::m_arrow).Required();
    schema.Field("m_rewards", &PopupLuckySpin::m_rewards).Required();
    schema.Field("m_result", &PopupLuckySpin::m_result).Required();
    schema.Field("m_textResult", &PopupLuckySpin::m_textResult).Required();
    schema.Field("m_buttonX2Reward", &PopupLuckySpin::m_buttonX2Reward).Required();
    schema.Field("m_buttonGot", &PopupLuckySpin::m_buttonGot).Required();
    schema.Field("m_buttonNoThanks", &PopupLuckySpin::m_buttonNoThanks).Required();
    schema.Field("m_effectHitReward", &PopupLuckySpin::m_effectHitReward).Required();
    schema.Field("m_coins", &PopupLuckySpin::m_coins).Required();
    schema.Field("m_lives", &PopupLuckySpin::m_lives).Required();
    schema.Field("m_textCoin", &PopupLuckySpin::m_textCoin).Required();
    schema.Field("m_textHeart", &PopupLuckySpin::m_textHeart).Required();
    schema.Field("m_avatar", &PopupLuckySpin::m_avatar).Required();
    schema.Field("m_buttonBack", &PopupLuckySpin::m_buttonBack).Required();
    schema.Handler("SpinOnclick", &PopupLuckySpin::SpinOnclick);
    schema.Handler("SpinAdsOnclick", &PopupLuckySpin::SpinAdsOnclick);
    schema.Handler("X2RewardOnclick", &PopupLuckySpin::X2RewardOnclick);
    schema.Handler("GotOnclick", &PopupLuckySpin::GotOnclick);
    schema.Handler("CloseOnclick", &PopupLuckySpin::CloseOnclick);
    schema.Handler("Close", &PopupLuckySpin::Close);
}

// This check is what lets ShowResult dereference PrizeOf without testing it.
void PopupLuckySpin::OnAuthor() {
    for (const auto& slice : m_rewards) {
        if (!PrizeOf(slice->Owner().Name())) Refuse("a slice is named after its prize, 1 to 10");
    }
}

// Whatever an earlier showing left behind is undone here: CloseOnclick turns input off, the spin
// buttons' flag stays down after a tap, and a display may have been cut off in flight. The totals
// are written directly, without the delays that the event handlers use.
void PopupLuckySpin::OnEnable() {
    Listen(MainController::updateSpinEvent, &PopupLuckySpin::OnUpdateSpin);
    Listen(MainController::doLuckySpinEvent, &PopupLuckySpin::Spin);
    Listen(MainController::updateCoinEvent, &PopupLuckySpin::OnUpdateCoin);
    Listen(MainController::updateHeartEvent, [this](int total, std::optional<Vec2>) { OnUpdateHeart(total); });

    Owner().Require<CanvasGroup>().interactable = true;
    m_buttonSpinActive = true;
    m_spin->SetLocalRotation(0);
    for (const ObjectArg leftover : {ObjectArg(m_result), ObjectArg(m_coins), ObjectArg(m_lives)}) {
        leftover->SetActive(false);
    }
    SetSpinning(false);
    OnUpdateSpin();
    m_textCoin->Show(MainModel::totalCoin);
    m_textHeart->text = std::to_string(MainModel::totalHeart);
    GameAssetManager::api->GetAvatar(MainModel::currentSkin(), m_avatar.Get(), true);
}

void PopupLuckySpin::OnDisable() {
    Unlisten(MainController::updateSpinEvent);
    Unlisten(MainController::doLuckySpinEvent);
    Unlisten(MainController::updateCoinEvent);
    Unlisten(MainController::updateHeartEvent);
    // Drops the pending heart timer, which is tied to this component, so that it does not write to
    // a closed popup.
    tween::Kill(*this);
}

void PopupLuckySpin::OnUpdateSpin() {
    m_buttonSpin->SetActive(MainModel::spinQuatity > 0);
    m_buttonSpinAds->SetActive(MainModel::spinQuatity <= 0);
}

void PopupLuckySpin::OnUpdateCoin(int total) {
    m_textCoin->CountTo(total, kCoinDelay);
}

// A new total replaces one that is still waiting, so the label changes once, 1.4 seconds after the
// latest event.
void PopupLuckySpin::OnUpdateHeart(int total) {
    m_heartTween.Kill();
    m_heartTween =
        tween::Timer(*this, kHeartDelay).OnComplete(this, [this, total] { m_textHeart->text = std::to_string(total); });
}

void PopupLuckySpin::SpinOnclick() {
    log::Info("Popup Lucky Spin: Spin on click");
    PlayClick();
    // Tells CloseOnclick that the button has been used and needs no clip of its own; it stays
    // false until the popup is next enabled.
    m_buttonSpinActive = false;
    Spin();
}

void PopupLuckySpin::SpinAdsOnclick() {
    log::Info("Popup Lucky Spin: Spin-ads on click");
    PlayClick();
    m_buttonSpinActive = false;
    AdsManager::Instance->ShowVideoReward({this, [] {
                                               MainController::DoLuckySpin();
                                               TrackingManager::LuckySpin();
                                           }});
}

// Called directly for a free spin, and through doLuckySpinEvent otherwise, so the guard sits here
// and not in the click handlers.
void PopupLuckySpin::Spin() {
    if (m_spining) return;
    Owner().Require<ClipPlayer>().Play("LuckySpin_Spin");
    m_result->SetActive(false);
    m_soundSpin = SoundManager::PlaySound(GameConstant::AUDIO_SPIN_START);
    SetSpinning(true);

    const float start = m_spin->LocalRotation();
    // A whole number of slices keeps the wheel in step with the arrow wherever it starts: 65
    // slices are 2340 degrees, six and a half turns.
    const float turn = kSliceDegrees * static_cast<float>(Random::Range(kFewestSlices, kMostSlices + 1));
    // The tween itself runs linearly because InOutQuint already shapes t; easing it as well would
    // bend the motion twice. It is tied to the wheel, so CloseOnclick can kill it by that object.
    tween::Value(*m_spin, 0, 1, kSpinSeconds,
                 [=, this](float t) { m_spin->SetLocalRotation(start - turn * InOutQuint(t)); })
        .Linear()
        .OnComplete(this, [this] { SpinComplete(); });
}

void PopupLuckySpin::SetSpinning(bool spinning) {
    m_spining = spinning;
    m_buttonSpin->interactable = m_buttonSpinAds->interactable = !spinning;
    m_buttonBack->SetActive(!spinning);
}

// The spin is charged when the wheel stops, not when it starts. Of several slices touching the
// arrow, the first in m_rewards wins; with none, the error is logged and no result is shown.
void PopupLuckySpin::SpinComplete() {
    SetSpinning(false);
    MainController::UpdateSpin(-1);
    const auto met = std::ranges::find_if(m_rewards, [this](const auto& slice) { return slice->Overlaps(*m_arrow); });
    if (met == m_rewards.end()) return log::Error("the wheel has stopped with no slice under its arrow");
    // Kept as a member because X2RewardOnclick looks the prize up again after the result is on
    // screen.
    m_reward = (*met)->Owner().Name();
    ShowResult();
}

// Exactly one of the four icons is shown. A weapon cannot be doubled, so it gets the single button
// to accept it, while other prizes offer the video and a refusal.
void PopupLuckySpin::ShowResult() {
    const Prize& prize = *PrizeOf(m_reward);
    SoundManager::PlaySound(GameConstant::AUDIO_SPIN_WIN);
    m_result->SetActive(true);
    m_effectHitReward->SetActive(true);
    m_textResult->text = prize.text;
    m_result->Child("icon-coin").SetActive(prize.coins > 0 && prize.hearts == 0);
    m_result->Child("icon-heart").SetActive(prize.coins == 0 && prize.hearts > 0);
    m_result->Child("icon-coin-heart").SetActive(prize.coins > 0 && prize.hearts > 0);
    m_result->Child("skin").SetActive(prize.IsWeapon());
    m_buttonGot->SetActive(prize.IsWeapon());
    m_buttonX2Reward->SetActive(!prize.IsWeapon());
    m_buttonNoThanks->SetActive(!prize.IsWeapon());

    if (prize.IsWeapon()) {
        // The skin is unlocked within this call, and the number returned picks the icon.
        GameAssetManager::api->GetWeapon(UnlockRandomSkin(), &m_result->Child<Image>("skin/icon-skin"), true);
    }
    // A bonus does not announce the new total, which a change of nothing does.
    if (prize.coins > 0) {
        Start(IShowFlight(m_coins, "Coin_MoveIn"));
        MainController::BonusCoin(prize.coins);
        MainController::UpdateCoin(0);
    }
    if (prize.hearts > 0) {
        Start(IShowFlight(m_lives, "Lives_MoveIn"));
        MainController::BonusHeart(prize.hearts);
        MainController::UpdateHeart(0);
    }
}

// The display is taken by value, so the coroutine holds its own reference across the wait. Play
// gives the clip's length in seconds, which is how long the display stays up.
Routine PopupLuckySpin::IShowFlight(Ref<ClipPlayer> display, const char* clip) {
    display->SetActive(true);
    co_await Seconds(display->Play(clip));
    display->SetActive(false);
}

int PopupLuckySpin::UnlockRandomSkin() {
    const int weapon = Random::Pick(MainModel::storeConfig.coin_weapons).skin;
    // Bought at a price of 0, the same way the daily calendar hands out weapons.
    MainController::BuyCoinWeapon(0, weapon);
    return weapon;
}

void PopupLuckySpin::X2RewardOnclick() {
    PlayClick();
    const Prize* prize = PrizeOf(m_reward);
    if (!prize || prize->IsWeapon()) return;
    // The first share was paid in ShowResult, so one more is added: slice "6" comes to 1000 coins
    // and 4 hearts. The captured pointer leads into the constant table and stays valid however
    // long the video runs.
    AdsManager::Instance->ShowVideoReward({this, [this, prize] {
                                               if (prize->coins > 0) MainController::UpdateCoin(prize->coins);
                                               if (prize->hearts > 0) MainController::UpdateHeart(prize->hearts);
                                               HideResult();
                                               TrackingManager::LuckySpinX2();
                                           }});
}

void PopupLuckySpin::GotOnclick() {
    PlayClick();
    HideResult();
}

void PopupLuckySpin::HideResult() {
    m_result->SetActive(false);
    Owner().Require<ClipPlayer>().Play("LuckySpin_Complete");
}

// The wheel and its sound are stopped first, then the closing clip starts.
void PopupLuckySpin::CloseOnclick() {
    PlayClick();
    tween::Kill(*m_spin);
    Destroy(m_soundSpin);
    // Any other button would replace the clip, whose end closes the popup.
    Owner().Require<CanvasGroup>().interactable = false;
    Owner().Require<ClipPlayer>().Play("LuckySpin_Close");
    // The spin button slides away just when it is still untouched, and of the two the one that is
    // showing gets the clip.
    if (m_spining || !m_buttonSpinActive) return;
    for (const Ref<Button>& button : {m_buttonSpin, m_buttonSpinAds}) {
        if (button->Owner().IsActive()) button->Owner().Require<ClipPlayer>().Play("ButtonSpin_MoveDown");
    }
}

// Registered as a handler apart from CloseOnclick, so that the popup stays up until the closing
// clip has played.
void PopupLuckySpin::Close() {
    MainController::ClosePopup(PopupType::LuckySpin);
}

}  // namespace stone
