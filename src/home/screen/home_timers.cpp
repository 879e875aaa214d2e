/*
 * Runs two countdowns as routines that read the time left afresh at each step, write it to their
 * labels and sleep until the shown second changes. At zero the chest turns ready, while the spin's
 * routine grants one spin. CatchUp restarts whichever is running, so that its label is rewritten
 * at once instead of after the wait in progress.
 */
#include "home/screen/home_timers.h"

#include <cmath>

#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/animation/figure.h"
#include "engine/base/application.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "home/widgets/countdown.h"

namespace stone {

namespace {

/// Until the whole seconds shown go down by one; game time, so that the labels stand still with the screen.
Wait UntilTheNextSecond(double remaining) {
    // With 12.3 left, 12.3 - 13 + 1 waits 0.3 seconds; with exactly 12 left it waits a full
    // second. The result is above 0 and at most 1, so the loops step without spinning.
    return Seconds(static_cast<float>(remaining - std::ceil(remaining) + 1));
}

}  // namespace

void HomeTimers::Describe(Schema<HomeTimers>& schema) {
    schema.Field("m_buttonChest", &HomeTimers::m_buttonChest).Required();
    schema.Field("m_popupChestTextTime", &HomeTimers::m_popupChestTextTime);
    schema.Field("m_textTimeLuckySpin", &HomeTimers::m_textTimeLuckySpin).Required();
}

void HomeTimers::OnCreate() {
    Listen(MainController::claimChestEvent, &HomeTimers::OnClaimChest);
    Listen(MainController::updateSpinEvent, &HomeTimers::OnUpdateSpin);
    // The calendar may have moved on while the screen stood still: the computer slept, or the game was away.
    Listen(Application::Get().pauseEvent, [this](bool away) {
        if (!away) CatchUp();
    });
    Listen(MainController::openPopupEvent, [this](PopupType type) {
        if (type == PopupType::Chest) CatchUp();
    });
}

void HomeTimers::CatchUp() {
    // A countdown that has ended is left alone: a chest already ready is not started over.
    if (m_chest.IsRunning()) StartChest();
    if (m_spin.IsRunning()) Restart(m_spin, ISpinCountdown());
}

void HomeTimers::OnClaimChest() {
    Countdown::Chest().Clear();
    StartChest();
}

// With no time left at the start the loop is skipped and the chest is ready straight away.
Routine HomeTimers::IChestCountdown() {
    ShowChestReady(false);
    const Countdown countdown = Countdown::Chest();
    countdown.Begin();
    Label& label = m_buttonChest->Child<Label>("text");
    for (double remaining = countdown.Remaining(); remaining > 0; remaining = countdown.Remaining()) {
        label.text = MinutesText(remaining);
        // Optional, as its field is not marked Required.
        if (m_popupChestTextTime) m_popupChestTextTime->text = label.text;
        co_await UntilTheNextSecond(remaining);
    }
    label.text = "CHEST";
    ShowChestReady(true);
}

void HomeTimers::ShowChestReady(bool ready) const {
    if (m_popupChestTextTime) m_popupChestTextTime->SetActive(!ready);
    m_buttonChest->Child("noti").SetActive(ready);
    m_buttonChest->Child<Figure>("icon").Play(ready ? "ready" : "idle", kLoop);
}

void HomeTimers::OnUpdateSpin() {
    if (MainModel::spinQuatity > 0) {
        // A countdown under way goes on while spins are in hand; ISpinCountdown then leaves the
        // labels alone.
        WriteSpinLabels("LUCKY");
    } else if (!m_spin.IsRunning()) {
        m_spin = Start(ISpinCountdown());
    }
}

Routine HomeTimers::ISpinCountdown() {
    const Countdown countdown = Countdown::LuckySpin();
    countdown.Begin();
    for (double remaining = countdown.Remaining(); remaining > 0; remaining = countdown.Remaining()) {
        if (MainModel::spinQuatity <= 0) WriteSpinLabels(HoursText(remaining));
        co_await UntilTheNextSecond(remaining);
    }
    MainController::UpdateSpin(1);
    countdown.Clear();
}

void HomeTimers::WriteSpinLabels(const std::string& text) const {
    for (const Ref<Label>& label : m_textTimeLuckySpin) label->text = text;
}

}  // namespace stone
