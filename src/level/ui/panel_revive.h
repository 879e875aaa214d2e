#pragma once

#include "engine/scene/component.h"

namespace stone {

class Label;

/// Offers a revival for a video to a hero without hearts. The level fails when the offer lapses or is declined.
class PanelRevive : public Component {
public:
    static void Describe(Schema<PanelRevive>& schema);

    /// Starts the countdown; the panel must be shown.
    void SetTime(int seconds);

private:
    void OnStart() override;
    Routine ICountDown(int seconds);
    void ReviveOnclick();
    void OnRewarded();
    void CloseOnclick();

    Ref<Label> m_textTime;
    RoutineHandle m_countdown;
};

}  // namespace stone
