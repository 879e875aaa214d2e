/*
 * Offers the chest's coins once its countdown has run out, either plain or three times over for a
 * watched video; until then the popup can just be closed. Both claims meet in Claim, which pays
 * and closes the popup. OnEnable arms m_active and Claim clears it, so one showing pays once.
 */
#include "home/popups/popup_chest_reward.h"

#include "core/main_controller.h"
#include "core/remote_config.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "home/widgets/click.h"
#include "home/widgets/countdown.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {

namespace {

constexpr float kSingleClaimSeconds = 3;
constexpr int kVideoRatio = 3;

}  // namespace

void PopupChestReward::Describe(Schema<PopupChestReward>& schema) {
    schema.Field("m_textCoin", &PopupChestReward::m_textCoin).Required();
    schema.Field("m_buttonWatchAdsX3", &PopupChestReward::m_buttonWatchAdsX3).Required();
    schema.Field("m_buttonNothank", &PopupChestReward::m_buttonNothank).Required();
    schema.Field("m_buttonClose", &PopupChestReward::m_buttonClose).Required();
    schema.Handler("ClaimOnclick", &PopupChestReward::ClaimOnclick);
    schema.Handler("ClaimX3Onclick", &PopupChestReward::ClaimX3Onclick);
    schema.Handler("CloseOnClick", &PopupChestReward::CloseOnClick);
}

// The test is strict: with exactly 0 left the chest still counts as closed.
bool PopupChestReward::HasChestReward() {
    return Countdown::Chest().Remaining() < 0;
}

void PopupChestReward::OnEnable() {
    m_active = true;
    m_textCoin->text = "+" + std::to_string(RemoteConfig::chestReward);
    const bool ready = HasChestReward();
    m_buttonWatchAdsX3->SetActive(ready);
    m_buttonClose->SetActive(!ready);
    m_buttonNothank->SetActive(false);
    // The plain claim turns up three seconds after the video offer.
    if (ready) After(kSingleClaimSeconds, [this] { m_buttonNothank->SetActive(true); });
}

void PopupChestReward::ClaimOnclick() {
    PlayClick();
    Claim(1);
}

void PopupChestReward::ClaimX3Onclick() {
    PlayClick();
    // Tested before the video starts, so that nobody watches one for a chest that is not ready.
    if (!HasChestReward()) return;
    AdsManager::Instance->ShowVideoReward({this, [this] {
                                               Claim(kVideoRatio);
                                               TrackingManager::ChestReward();
                                           }});
}

// The flag falls before anything is paid, so a second tap, or a video that ends after a plain
// claim, gives nothing more.
void PopupChestReward::Claim(int ratio) {
    if (!m_active) return;
    m_active = false;
    MainController::ClaimChestReward(ratio);
    MainController::ClosePopup(PopupType::Chest);
}

void PopupChestReward::CloseOnClick() {
    PlayClick();
    MainController::ClosePopup(PopupType::Chest);
}

}  // namespace stone
