#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "core/game_enums.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace stone {

/// Shows, queues and hides the popups of a scene, at the request of `MainController::OpenPopup` and `ClosePopup`. Each
/// popup has a child "panel", which grows and shrinks on real time.
class PopupManager : public Component {
public:
    static void Describe(Schema<PopupManager>& schema);

    // Three hidden areas which, tapped in this order, reveal the developer popup.
    void CheatLeftOnclick() { AdvanceCheat(-1); }
    void CheatCenterOnclick() { AdvanceCheat(0); }
    void CheatRightOnclick();

private:
    struct PopupData {
        PopupType pType;
    };

    void OnAuthor() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnOpenPopup(PopupType type);
    void OpenPopup(PopupType type);
    void ClosePopup(PopupType type);
    void FinishClosing(Object& popup);
    /// With nothing open: the next request in the queue, or else the main panel.
    void Proceed();
    Routine IProceedAfterIgnoring();
    /// Null where this scene has no such popup.
    Object* PopupOf(PopupType type) const;
    void AdvanceCheat(int from);
    /// Stops game time while the weapon offer is up.
    void PauseGame(bool paused);

    Ref<Object> m_store;
    Ref<Object> m_dailyReward;
    Ref<Object> m_luckySpin;
    Ref<Object> m_bonusCoin;
    Ref<Object> m_rateUs;
    Ref<Object> m_unlockSkin;
    Ref<Object> m_treasure;
    Ref<Object> m_shop;
    Ref<Object> m_watchAds;
    Ref<Object> m_chest;
    Ref<Object> m_tryWeapon;
    Ref<Object> m_selectLevelChallenge;
    Ref<Object> m_resultChallenge;
    Ref<Object> m_cheat;

    std::deque<PopupData> m_queue;
    /// The popups that hold back further requests, until their closing has finished.
    std::vector<const Object*> m_prev;
    int m_cheatCounter = -1;  ///< The last tap of the sequence, from 0.
    RoutineHandle m_cheatReset;
    std::optional<TimeWarp> m_standstill;
};

}  // namespace stone
