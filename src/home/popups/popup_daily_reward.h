#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Image;

/// The seven-day calendar. Each day on which the player comes opens the next cell, however many were missed.
class PopupDailyReward : public Component {
public:
    static void Describe(Schema<PopupDailyReward>& schema);

    void ClaimOnclick();
    void ClaimX2Onclick();
    void CloseOnclick();

private:
    void OnAuthor() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClaimX2();
    void InitRewards();
    void ShowButtons(bool video, bool weapon, bool back);
    void ClaimReward(int ratio);
    void ShowClaimAnim(Image& icon);
    /// Those of the table that is in force.
    const std::vector<Ref<Image>>& Icons() const;

    std::vector<Ref<Object>> m_days;
    std::vector<Ref<Image>> m_iconDaily;
    std::vector<Ref<Image>> m_iconAlterDaily;
    std::vector<Ref<Image>> m_iconFirst7Day;
    Ref<Object> m_buttonBack;
    Ref<Object> m_buttonClaim;
    Ref<Object> m_buttonClaimX2;
    Ref<Object> m_buttonClaimSkin;

    int m_count = -1;  ///< Today's cell while it waits, and otherwise the last one claimed; -1 for none.
    bool m_waiting = false;
    RoutineHandle m_reveal;
};

}  // namespace stone
