/*
 * Turns the open and close events of MainController into popups on screen. m_prev lists the popups
 * that hold others back; while it has entries, OnOpenPopup puts new requests into m_queue, except
 * for WatchAds. Closing runs from ClosePopup, through the shrinking panel where there is one, to
 * FinishClosing, which takes the popup off the list and calls Proceed for the next request or the
 * main UI. The weapon offer also stops game time through m_standstill, so the panels must move on
 * real time.
 */
#include "home/popups/popup_manager.h"

#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace stone {

namespace {

constexpr float kPanelSeconds = 0.25f;
constexpr float kCheatTapSeconds = 1;

bool OpensAtOnce(PopupType type) {
    return type == PopupType::DailyReward || type == PopupType::UnlockSkin || type == PopupType::Treasure;
}

bool ClosesAtOnce(PopupType type) {
    return type == PopupType::BonusCoin || type == PopupType::LuckySpin;
}

// The popup is itself among the children counted, so with 14 of them it moves to index 13. It
// takes its place before it is activated.
void ShowOnTop(Object& popup) {
    popup.SetSiblingIndex(popup.Parent()->ChildCount() - 1);
    popup.SetActive(true);
}

void PlayOpeningClip(const Object& luckySpin) {
    luckySpin.Require<ClipPlayer>().Play("LuckySpin_Open");
}

}  // namespace

void PopupManager::Describe(Schema<PopupManager>& schema) {
    schema.Field("m_store", &PopupManager::m_store);
    schema.Field("m_dailyReward", &PopupManager::m_dailyReward);
    schema.Field("m_luckySpin", &PopupManager::m_luckySpin);
    schema.Field("m_bonusCoin", &PopupManager::m_bonusCoin);
    schema.Field("m_rateUs", &PopupManager::m_rateUs);
    schema.Field("m_unlockSkin", &PopupManager::m_unlockSkin);
    schema.Field("m_treasure", &PopupManager::m_treasure);
    schema.Field("m_shop", &PopupManager::m_shop);
    schema.Field("m_watchAds", &PopupManager::m_watchAds);
    schema.Field("m_chest", &PopupManager::m_chest);
    schema.Field("m_tryWeapon", &PopupManager::m_tryWeapon);
    schema.Field("m_selectLevelChallenge", &PopupManager::m_selectLevelChallenge);
    schema.Field("m_resultChallenge", &PopupManager::m_resultChallenge);
    schema.Field("m_cheat", &PopupManager::m_cheat);
    schema.Handler("CheatLeftOnclick", &PopupManager::CheatLeftOnclick);
    schema.Handler("CheatCenterOnclick", &PopupManager::CheatCenterOnclick);
    schema.Handler("CheatRightOnclick", &PopupManager::CheatRightOnclick);
}

// A popup that began active would be on screen without an entry in m_prev, so a first request
// would open over it instead of waiting. Popups this scene lacks are null and pass.
void PopupManager::OnAuthor() {
    for (const auto& [name, type] : NamesOf(PopupType{})) {
        const Object* popup = PopupOf(type);
        if (popup && popup->IsActiveSelf()) Refuse("the popup " + std::string(name) + " needs 'active: false'");
    }
}

void PopupManager::OnCreate() {
    Listen(MainController::openPopupEvent, &PopupManager::OnOpenPopup);
    Listen(MainController::closePopupEvent, &PopupManager::ClosePopup);
}

void PopupManager::OnDestroy() {
    // A scene left under the weapon offer does not pass its pause on.
    if (m_standstill) PauseGame(false);
}

Object* PopupManager::PopupOf(PopupType type) const {
    switch (type) {
        case PopupType::Store: return m_store.Get();
        case PopupType::DailyReward: return m_dailyReward.Get();
        case PopupType::LuckySpin: return m_luckySpin.Get();
        case PopupType::BonusCoin: return m_bonusCoin.Get();
        case PopupType::RateUs: return m_rateUs.Get();
        case PopupType::UnlockSkin: return m_unlockSkin.Get();
        case PopupType::Treasure: return m_treasure.Get();
        case PopupType::Shop: return m_shop.Get();
        case PopupType::WatchAds: return m_watchAds.Get();
        case PopupType::Chest: return m_chest.Get();
        case PopupType::SelectLevelChallenge: return m_selectLevelChallenge.Get();
        case PopupType::ResultChallenge: return m_resultChallenge.Get();
        case PopupType::TryWeapon: return m_tryWeapon.Get();
    }
    return nullptr;
}

void PopupManager::OnOpenPopup(PopupType type) {
    Object* popup = PopupOf(type);
    if (!popup) {
        Start(IProceedAfterIgnoring());
    } else if (type != PopupType::WatchAds && !m_prev.empty()) {
        // With the store open, a request for RateUs waits here, while WatchAds goes on to
        // OpenPopup and becomes a second entry in m_prev.
        m_queue.push_back({type});
    } else if (type == PopupType::LuckySpin) {
        // Opened this way the wheel does not count as open, so that further requests appear on top of it.
        ShowOnTop(*popup);
        PlayOpeningClip(*popup);
    } else {
        OpenPopup(type);
    }
}

// The scene must have this popup, since the pointer is dereferenced unchecked; OnOpenPopup makes
// sure of it before it queues or opens a type.
void PopupManager::OpenPopup(PopupType type) {
    Object& popup = *PopupOf(type);
    if (type == PopupType::TryWeapon) PauseGame(true);
    // Listed before it is shown, since its hooks may ask for popups themselves.
    std::erase(m_prev, &popup);
    m_prev.push_back(&popup);

    Object& panel = popup.Child("panel");
    // A shrinking still under way would otherwise end in FinishClosing and hide the popup that has
    // just been asked for again.
    tween::Kill(panel);
    panel.SetLocalScale(OpensAtOnce(type) ? 1 : 0);
    // TryWeapon has just stopped game time, on which its panel would stay at scale 0.
    if (!OpensAtOnce(type)) tween::Scale(panel, 1, kPanelSeconds).Ease(Ease::OutBack).RealTime();
    ShowOnTop(popup);
    if (type == PopupType::LuckySpin) PlayOpeningClip(popup);
}

void PopupManager::ClosePopup(PopupType type) {
    Object* popup = PopupOf(type);
    if (!popup) {
        Start(IProceedAfterIgnoring());
        return;
    }
    if (type == PopupType::TryWeapon) PauseGame(false);

    Object& panel = popup->Child("panel");
    tween::Kill(panel);
    if (ClosesAtOnce(type)) return FinishClosing(*popup);
    tween::Scale(panel, 0, kPanelSeconds).Ease(Ease::InBack).RealTime().OnComplete(this, [this, popup] {
        FinishClosing(*popup);
    });
}

void PopupManager::FinishClosing(Object& popup) {
    popup.SetActive(false);
    // The wheel's direct opening does not set the scale. A wheel closed while its panel was still
    // growing, say at 0.4, would otherwise come back at that size.
    popup.Child("panel").SetLocalScale(1);
    std::erase(m_prev, &popup);
    Proceed();
}

void PopupManager::Proceed() {
    if (!m_prev.empty()) return;
    if (m_queue.empty()) return MainController::ShowMainUI();
    const PopupType next = m_queue.front().pType;
    // Removed before the opening, because the popup's hooks may add requests to the queue.
    m_queue.pop_front();
    OpenPopup(next);
}

Routine PopupManager::IProceedAfterIgnoring() {
    // The home screen hides its main panel at every request, and may hear this one after the manager does.
    co_await NextFrame();
    // The wheel may be up without an entry in m_prev; Proceed would then take the screen for empty
    // and bring back the main UI.
    if (!m_luckySpin || !m_luckySpin->IsActiveSelf()) Proceed();
}

void PopupManager::PauseGame(bool paused) {
    // Held, not set, so that a pause panel or a slow motion under the offer outlasts it.
    if (paused) {
        m_standstill.emplace(0);
    } else {
        m_standstill.reset();
    }
    MainModel::paused = paused;
}

// The counter goes from -1 to 0 on the left tap and to 1 on the centre one, after which the right
// tap reveals the popup. A tap out of turn changes nothing, and an accepted one restarts the time
// allowed for the next.
void PopupManager::AdvanceCheat(int from) {
    if (m_cheatCounter != from) return;
    ++m_cheatCounter;
    m_cheatReset.Stop();
    m_cheatReset = After(kCheatTapSeconds, [this] { m_cheatCounter = -1; });
}

void PopupManager::CheatRightOnclick() {
    if (m_cheatCounter != 1) return;
    m_cheatCounter = -1;
    m_cheatReset.Stop();
    if (m_cheat) ShowOnTop(*m_cheat);
}

}  // namespace stone
