/*
 * Runs the popup in which a shot at a moving strip multiplies the level's coins. Init resets it
 * and walks the hero in, and only then do the buttons work. The strip moves each frame until Shoot
 * stops it; the segment under the arrow then sets the ratio, the coins are paid, and the popup
 * closes after a short show. m_canShoot guards the buttons, while m_stopSpin marks the shot as
 * settled.
 */
#include "home/popups/popup_bonus_coin.h"

#include "core/animation/game_extension.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/model/saturated.h"
#include "engine/animation/figure.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "home/store/weapon_showcase.h"
#include "home/widgets/click.h"
#include "level/game_controller.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {

namespace {

constexpr float kHeroStartX = -370;
constexpr float kStripX = -75;
constexpr int kLastLevelOfFreeShots = 3;
constexpr float kRewardDelay = 1.6f;
/// Game time stands still during a video, so this is counted from its end.
constexpr float kUnpaidVideoSeconds = 0.5f;

// A segment carries its multiplier as its object name, so renaming one in the data changes what it
// pays.
std::optional<int> RatioOf(const Object& segment) {
    return ParseNumber<int>(segment.Name());
}

Color TintOf(int ratio) {
    switch (ratio) {
        case 2: return {0.8196079f, 0.3019608f, 0.3568628f, 1};
        case 3: return {0.9215687f, 0.5882353f, 0.2392157f, 1};
        case 4: return {0.9686275f, 0.8352942f, 0.2627451f, 1};
        case 5: return {0.4156863f, 0.8235295f, 0.1568628f, 1};
        default: return {0, 1, 0, 1};
    }
}

}  // namespace

void PopupBonusCoin::Describe(Schema<PopupBonusCoin>& schema) {
    schema.Field("m_levelBonusCoin", &PopupBonusCoin::m_levelBonusCoin).Required();
    schema.Field("m_spinContent", &PopupBonusCoin::m_spinContent).Required();
    schema.Field("m_arrow", &PopupBonusCoin::m_arrow).Required();
    schema.Field("m_spinBonusRatio", &PopupBonusCoin::m_spinBonusRatio).Required();
    schema.Field("m_spine", &PopupBonusCoin::m_spine).Required();
    schema.Field("m_spineTransform", &PopupBonusCoin::m_spineTransform).Required();
    schema.Field("m_showcase", &PopupBonusCoin::m_showcase).Required();
    schema.Field("m_exploEffect", &PopupBonusCoin::m_exploEffect).Required();
    schema.Field("m_buttonClaimFree", &PopupBonusCoin::m_buttonClaimFree).Required();
    schema.Field("m_buttonClaimAds", &PopupBonusCoin::m_buttonClaimAds).Required();
    schema.Field("m_buttonNoThanks", &PopupBonusCoin::m_buttonNoThanks).Required();
    schema.Handler("ClaimFreeOnClick", &PopupBonusCoin::ClaimFreeOnClick);
    schema.Handler("ClaimAdsOnClick", &PopupBonusCoin::ClaimAdsOnClick);
    schema.Handler("ShootOnClick", &PopupBonusCoin::ShootOnClick);
    schema.Handler("NoThanksOnClick", &PopupBonusCoin::NoThanksOnClick);
}

void PopupBonusCoin::OnAuthor() {
    for (const auto& segment : m_spinBonusRatio) {
        if (!RatioOf(segment->Owner()))
            Refuse("the segment " + segment->Owner().Name() + " needs a number as its name");
    }
}

void PopupBonusCoin::OnCreate() {
    m_textCoin = m_levelBonusCoin->Child<Label>("text-coin-value");
    // StartRewarding moves the reward away from here, and Init puts it back.
    m_rewardPlace = m_levelBonusCoin->LocalPosition();
    Listen(GameController::onBonusCoinShootEvent, &PopupBonusCoin::Shoot);
    Listen(MainController::noticeEvent, &PopupBonusCoin::NoVideoAds);
    Listen(m_showcase->arrivalEvent, &PopupBonusCoin::Blast);
}

void PopupBonusCoin::Init() {
    // Without a level result the popup plays on with 0 coins.
    m_coin = MainModel::levelResult ? MainModel::levelResult->coin : 0;
    m_textCoin->text = std::to_string(m_coin);
    m_levelBonusCoin->SetLocalPosition(m_rewardPlace);
    m_levelBonusCoin->Child("fx").SetActive(false);
    m_stopSpin = false;
    m_canShoot = false;
    HideButtons();
    ShowBtn();
    m_spineTransform->SetAnchoredX(kHeroStartX);
    GameExtension::SetMixSkin(*m_spine, std::to_string(MainModel::currentSkin()), MainModel::GetCurrentWeapon());
    Start(IStartCutScene());
}

Routine PopupBonusCoin::IStartCutScene() {
    const float lap = m_spine->Play(GameConstant::PLAYER_ANIMATION_MOVE, kLoop).Length();
    // The hero walks for 1.2 times the length of the move animation, and shots are refused until
    // he has arrived.
    co_await tween::LocalMoveX(m_spineTransform, 0, 1.2f * lap).Linear();
    m_canShoot = true;
    m_spine->Play(GameConstant::PLAYER_ANIMATION_IDLE_IN_HOME, kLoop);
}

void PopupBonusCoin::OnUpdate() {
    if (m_stopSpin) return;
    const float y = m_spinContent->AnchoredPosition().y + Time::Delta() * static_cast<float>(m_spinSpeed);
    m_spinContent->SetAnchoredPosition({kStripX, y});
    ShowReward();
}

void PopupBonusCoin::ShowReward() {
    m_textCoin->text = std::to_string(m_coin * CheckRatio() * GameConstant::COIN_RATIO);
}

// When the arrow touches two segments, the one earlier in the list wins. In a gap there is none,
// and CheckRatio falls back to 1.
Object* PopupBonusCoin::SegmentAtArrow() const {
    for (const auto& segment : m_spinBonusRatio) {
        if (segment->Overlaps(*m_arrow)) return &segment->Owner();
    }
    return nullptr;
}

int PopupBonusCoin::CheckRatio() const {
    const Object* segment = SegmentAtArrow();
    return segment ? RatioOf(*segment).value_or(1) : 1;
}

void PopupBonusCoin::HideButtons() {
    for (const auto& button : {m_buttonClaimFree, m_buttonClaimAds, m_buttonNoThanks}) button->SetActive(false);
}

void PopupBonusCoin::ShowBtn() {
    // The free button and the paid choice exclude each other; only the paid one comes with a way
    // to decline.
    m_buttonClaimFree->SetActive(MainModel::firstBonusCoin);
    m_buttonClaimAds->SetActive(!MainModel::firstBonusCoin);
    if (!MainModel::firstBonusCoin) Start(DelayNoThanks());
}

Routine PopupBonusCoin::DelayNoThanks() {
    m_buttonNoThanks->SetActive(true);
    // Active from the start but scaled to nothing, so the button cannot be seen for the first
    // second.
    m_buttonNoThanks->SetLocalScale(0);
    co_await Seconds(1);
    tween::Scale(m_buttonNoThanks, 1, 0.3f);
}

void PopupBonusCoin::ClaimFreeOnClick() {
    PlayClick();
    if (!m_canShoot) return;
    Shoot();
    // A shot on level 3 leaves the free shots in place; from level 4 on, this call follows the
    // shot.
    if (MainModel::firstBonusCoin && MainModel::GetMapLevel() > kLastLevelOfFreeShots)
        MainModel::UpdateFirstBonusCoin();
}

void PopupBonusCoin::ClaimAdsOnClick() {
    PlayClick();
    if (!m_canShoot) return;
    HideButtons();
    // A video that is closed early sends no word.
    After(kUnpaidVideoSeconds, [this] { NoVideoAds(); });
    AdsManager::Instance->ShowVideoReward({this, [] {
                                               GameController::BonusCoinShoot();
                                               TrackingManager::WatchAdsBonusCoin();
                                           }});
}

void PopupBonusCoin::NoVideoAds() {
    // This can be called by both the timer and a notice. It only switches buttons on, so a second
    // call does no harm, and it stays out of the free round, which has no video button.
    if (m_stopSpin || MainModel::firstBonusCoin) return;
    m_buttonClaimAds->SetActive(true);
    m_buttonNoThanks->SetActive(true);
}

void PopupBonusCoin::ShootOnClick() {
    PlayClick();
    if (!m_canShoot) return;
    Shoot();
    ShowBtn();
}

void PopupBonusCoin::NoThanksOnClick() {
    PlayClick();
    // Shoot clears m_canShoot, so after a shot this button no longer closes the popup and
    // StartRewarding does.
    if (m_canShoot) MainController::ClosePopup(PopupType::BonusCoin);
}

void PopupBonusCoin::Shoot() {
    // The shoot event can reach this method as well as the buttons, so it checks for itself that
    // the popup is running.
    if (!IsRunning()) return;
    m_canShoot = false;
    HideButtons();
    m_showcase->Shoot(MainModel::currentWeapon());
    SpinComplete();
}

void PopupBonusCoin::SpinComplete() {
    // The first call sets the flag and goes on; later ones return here, so a round is paid once.
    if (std::exchange(m_stopSpin, true)) return;
    // The flag has already halted OnUpdate, so the strip stays put and every later look at the
    // arrow finds the same segment.
    m_bonusRatio = CheckRatio();
    // The multiplied coins are paid as the shot lands, with the free shot that it may have used; what follows only
    // shows them.
    MainModel::levelBonusCoinRatio = m_bonusRatio;
    GameController::BonusCompleteLevelCoin(saturated::Product(m_bonusRatio, m_coin));
    // Only the extra is added here. With ratio 3 and 20 coins, the call above gets 60, while the
    // total grows by 2 * 20 = 40 times COIN_RATIO. A ratio of 1 adds nothing.
    MainModel::UpdateTotalCoin(
        saturated::Product(saturated::Product(m_bonusRatio - 1, m_coin), GameConstant::COIN_RATIO));
    ShowReward();
    if (Object* segment = SegmentAtArrow()) {
        // Colours the template that Blast copies when the shot arrives, so it has to happen before
        // then.
        ChangeExploEffColor(m_bonusRatio);
        Object& text = Clone(segment->Child("text"), segment);
        // The copy hangs on the arrow, so it can grow to 15 times its scale without touching the
        // segment's own text, and it is destroyed when the growth ends.
        text.SetParent(&m_arrow->Owner());
        tween::Scale(text, 15, 0.8f).Ease(Ease::OutBack).OnComplete(&text, [&text] { Destroy(text); });
    }
    Start(StartRewarding(kRewardDelay));
}

void PopupBonusCoin::ChangeExploEffColor(int c) {
    for (ParticleSystem* particles : m_exploEffect->GetAllInChildren<ParticleSystem>(Search::All)) {
        particles->SetStartColorBetween({1, 1, 1, 1}, TintOf(c));
    }
}

void PopupBonusCoin::Blast() {
    // Works on a copy, so the template remains for the next shot.
    Object& blast = Clone(m_exploEffect, m_exploEffect->Parent());
    blast.SetParent(&m_arrow->Owner());
    blast.SetActive(true);
}

Routine PopupBonusCoin::StartRewarding(float delay) {
    m_levelBonusCoin->Child("fx").SetActive(true);
    tween::LocalMoveY(m_levelBonusCoin, 0, 0.7f);
    tween::PunchScale(m_levelBonusCoin, {1, 1}, 0.7f, /*vibrato=*/0);
    // The two tweens run side by side and are not awaited. The delay alone decides when the popup
    // closes, so one below 0.7 seconds would cut them short.
    co_await Seconds(delay);
    MainController::ClosePopup(PopupType::BonusCoin);
}

}  // namespace stone
