#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Label;

/// The home screen's countdowns to the free chest and to the next lucky spin. Each reads the clock once, and then
/// counts scaled seconds.
class HomeTimers : public Component {
public:
    static void Describe(Schema<HomeTimers>& schema);

    void StartChest() { Restart(m_chest, IChestCountdown()); }

private:
    void OnCreate() override;
    void OnClaimChest();
    void OnUpdateSpin();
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
