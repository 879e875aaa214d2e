/*
 * Runs the weapon offers: WeaponOffer holds the common course, and the two popups supply the
 * weapon, the timed start, the grant and the closing. OnEnable looks up OfferedWeapon and, if
 * there is one, dresses the figure and starts IInit, which sets the showcase firing. The refusal
 * button is held back for a while, on a path that each popup times for itself. A video leads to
 * Grant, which closes the trial offer but leaves the unlock offer open for selecting the weapon.
 */
#include "home/popups/weapon_offers.h"

#include "core/animation/game_extension.h"
#include "core/config/config_loader.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "engine/animation/figure.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "home/store/weapon_showcase.h"
#include "home/widgets/click.h"
#include "level/game_controller.h"
#include "services/ads_manager.h"
#include "services/tracking_manager.h"

namespace stone {

namespace {

constexpr float kTrialFiringDelay = 1;
constexpr float kUnlockFiringDelay = 1.2f;
constexpr float kUnlockNoThanksDelay = 3;

}  // namespace

void WeaponOffer::Describe(Schema<WeaponOffer>& schema) {
    schema.Field("m_skin", &WeaponOffer::m_skin).Required();
    schema.Field("m_showcase", &WeaponOffer::m_showcase).Required();
    schema.Field("m_textGun", &WeaponOffer::m_textGun).Required();
    schema.Field("m_buttonBack", &WeaponOffer::m_buttonBack).Required();
    schema.Field("m_buttonNoThanks", &WeaponOffer::m_buttonNoThanks).Required();
    schema.Field("m_buttonGetFree", &WeaponOffer::m_buttonGetFree).Required();
    schema.Field("m_buttonSelect", &WeaponOffer::m_buttonSelect).Required();
    schema.Handler("GetFreeOnclick", &WeaponOffer::GetFreeOnclick);
    schema.Handler("SelectSkinOnClick", &WeaponOffer::SelectSkinOnClick);
    schema.Handler("NothankOnclick", &WeaponOffer::NothankOnclick);
    schema.Handler("BackOnclick", &WeaponOffer::BackOnclick);
}

void WeaponOffer::OnEnable() {
    const WeaponInfo* weapon = ConfigLoader::instance->weapons->GetWeapon(OfferedWeapon());
    // An id of -1 stands for no weapon, and the button handlers test for it before they grant or
    // select.
    m_skinId = weapon ? weapon->id : -1;
    m_textGun->text = weapon ? weapon->name : "";
    m_skin->SetActive(weapon != nullptr);
    ShowButtons(/*owned=*/false);
    if (!weapon) {
        m_buttonGetFree->SetActive(false);
        // IInit, which would bring this button up later, is not started without a weapon, so it
        // must appear now or there would be no way out.
        m_buttonNoThanks->SetActive(true);
        return;
    }
    GameExtension::SetSkin(*m_skin, GameExtension::GunSkin(m_skinId));
    Start(IInit());
}

void WeaponOffer::ShowButtons(bool owned) {
    m_buttonBack->SetActive(owned);
    m_buttonSelect->SetActive(owned);
    m_buttonGetFree->SetActive(!owned);
    m_buttonNoThanks->SetActive(false);
}

void WeaponOffer::GetFreeOnclick() {
    PlayClick();
    if (m_skinId >= 0) AdsManager::Instance->ShowVideoReward({this, &WeaponOffer::Grant});
}

void WeaponOffer::SelectSkinOnClick() {
    PlayClick();
    if (m_skinId >= 0) MainController::SelectWeapon(m_skinId, /*endTrial=*/true);
    Leave();
}

void WeaponOffer::NothankOnclick() {
    PlayClick();
    Leave();
}

void WeaponOffer::Leave() {
    // The routines go first: a player who leaves before the firing delay is over would otherwise
    // have IInit start the showcase after it was stopped.
    StopAllRoutines();
    m_showcase->Stop();
    Close();
}

int PopupTryWeaponAds::OfferedWeapon() const {
    return MainModel::m_objTryWeaponAds;
}

Routine PopupTryWeaponAds::IInit() {
    // Real time, because PopupManager stops game time while this offer is up and a wait in game
    // time would not end.
    co_await RealSeconds(kTrialFiringDelay);
    m_showcase->Shoot(m_skinId);
    co_await NextFrame();
    m_buttonNoThanks->SetActive(true);
}

void PopupTryWeaponAds::Grant() {
    MainController::TryWeapon(m_skinId, /*tracking=*/false);
    Close();
    TrackingManager::WatchAdsTryWeaponPopup(MainModel::mapLevelName);
}

void PopupTryWeaponAds::Close() {
    GameController::ResumePlayer();
    MainController::ClosePopup(PopupType::TryWeapon);
}

int PopupUnlockSkin::OfferedWeapon() const {
    // Looks up the level before the present one: with mapLevel at 6 the entry for 5 decides.
    // Without an entry there is no weapon to offer.
    const auto offer = RemoteConfig::unlockWeapons.find(MainModel::mapLevel - 1);
    return offer == RemoteConfig::unlockWeapons.end() ? -1 : offer->second;
}

Routine PopupUnlockSkin::IInit() {
    // Comes 1.2 + 3 = 4.2 seconds after the start, three seconds after the firing begins. It is a
    // timer of its own so that UpdateUI can stop it.
    m_noThanks = After(kUnlockFiringDelay + kUnlockNoThanksDelay, [this] { m_buttonNoThanks->SetActive(true); });
    co_await Seconds(kUnlockFiringDelay);
    m_showcase->Shoot(m_skinId);
}

void PopupUnlockSkin::Grant() {
    MainController::BuyCoinWeapon(0, m_skinId);
    UpdateUI();
    TrackingManager::WatchAdsUnlockWeapon(m_skinId);
}

void PopupUnlockSkin::UpdateUI() {
    // Without this, a weapon granted before the timer runs out would have the refusal button turn
    // up beside the select and back buttons.
    m_noThanks.Stop();
    ShowButtons(/*owned=*/true);
}

void PopupUnlockSkin::Close() {
    MainController::ClosePopup(PopupType::UnlockSkin);
}

}  // namespace stone
