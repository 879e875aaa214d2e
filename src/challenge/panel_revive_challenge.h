#pragma once

#include "engine/scene/component.h"

namespace stone {

class Label;

/// Offers to go on with a run, for a video or for coins picked up in it. The run fails when the offer lapses or is
/// declined.
class PanelReviveChallenge : public Component {
public:
    static void Describe(Schema<PanelReviveChallenge>& schema);

    /// Holds the game and starts the countdown; the panel must be shown. The price is `reviveCoin` times the first one.
    void Initialized(int time, int reviveCoin);

private:
    void OnStart() override;
    void OnDisable() override;

    Routine CountDown(int time);
    void StopCountDown();
    void ReviveOnclick();
    void OnRewarded();
    void ReviveCoinOnclick();
    /// The price turns red and white again three times, each change held as long as it took.
    Routine IBlinkCoin();
    void CloseOnclick();
    static Routine DelayQuit();

    Ref<Label> m_textTime;
    Ref<Label> m_textCoin;
    Ref<Label> m_textOwned;  ///< What the run has earned so far, in coins.
    int m_currentReviveCoin = 1;
    RoutineHandle m_blink;
};

}  // namespace stone
