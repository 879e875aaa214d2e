#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Label;

/// The home screen's countdowns to the free chest and to the next lucky spin. They step on with game time, so that they
/// stand still with the screen, and read the calendar at every step.
class HomeTimers : public Component {
public:
    static void Describe(Schema<HomeTimers>& schema);

    void StartChest() { Restart(m_chest, IChestCountdown()); }

private:
    void OnCreate() override;
    void OnClaimChest();
    void OnUpdateSpin();
    /// Shows at once what the calendar says now.
    void CatchUp();
    void ShowChestReady(bool ready) const;
    void WriteSpinLabels(const std::string& text) const;
    Routine IChestCountdown();
    Routine ISpinCountdown();

    Ref<Object> m_buttonChest;
    Ref<Label> m_popupChestTextTime;
    std::vector<Ref<Label>> m_textTimeLuckySpin;  ///< One for each layout of the buttons.

    RoutineHandle m_chest;
    RoutineHandle m_spin;
};

}  // namespace stone
