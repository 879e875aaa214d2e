/*
 * Pointer handlers record which button a finger is on, and each update turns those flags and the
 * keyboard into static events, from which the hero's controller takes its moves and jumps. A stop,
 * a resume and the return from a pause go through one reset, which tells listeners to let go and
 * takes the auto-fire setting from MainModel again.
 */
#include "level/hero/input_controller.h"

#include "core/main_model.h"
#include "core/remote_config.h"
#include "engine/base/application.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "level/game_controller.h"

namespace stone {
namespace {

constexpr Color kAutoFireOn{1, 0, 0, 1};

// The flag alone is not enough: a finger lifted without an exit event would leave it set. With no
// touch on the screen it is ignored.
bool IsPressed(bool entered) {
    return entered && !Input::Touches().empty();
}

}  // namespace

void InputController::Describe(Schema<InputController>& schema) {
    using Pad = InputController;
    schema.Field("m_fireBtn", &Pad::m_fireBtn).Required();
    schema.Field("m_autoBtn", &Pad::m_autoBtn).Required();
    schema.Field("m_verticalBtns", &Pad::m_verticalBtns).Required();
    schema.Handler("OnLeftPointerEnter", &Pad::OnPointer<&Pad::m_leftEnter, true>);
    schema.Handler("OnLeftPointerExit", &Pad::OnPointer<&Pad::m_leftEnter, false>);
    schema.Handler("OnRightPointerEnter", &Pad::OnPointer<&Pad::m_rightEnter, true>);
    schema.Handler("OnRightPointerExit", &Pad::OnPointer<&Pad::m_rightEnter, false>);
    schema.Handler("OnUpPointerEnter", &Pad::OnPointer<&Pad::m_upEnter, true>);
    schema.Handler("OnUpPointerExit", &Pad::OnPointer<&Pad::m_upEnter, false>);
    schema.Handler("OnDownPointerEnter", &Pad::OnPointer<&Pad::m_downEnter, true>);
    schema.Handler("OnDownPointerExit", &Pad::OnPointer<&Pad::m_downEnter, false>);
    schema.Handler("OnJumpPointerEnter", &Pad::OnPointer<&Pad::m_jumpEnter, true>);
    schema.Handler("OnJumpPointerExit", &Pad::OnPointer<&Pad::m_jumpEnter, false>);
    // Has a handler of its own because it must also clear m_shootExit, so that the end of this
    // burst gets reported.
    schema.Handler("OnShootPointerEnter", &Pad::OnShootPointerEnter);
    schema.Handler("OnShootPointerExit", &Pad::OnPointer<&Pad::m_shootEnter, false>);
    schema.Handler("OnAutoShootPointerClick", &Pad::OnAutoShootPointerClick);
}

void InputController::OnCreate() {
    s_newest = this;
    Listen(GameController::readyPlayEvent, &InputController::OnReadyPlay);
    Listen(GameController::stopPlayerEvent, [this] { SetStopped(true); });
    Listen(GameController::resumePlayerEvent, [this] { SetStopped(false); });
    Listen(GameController::moveVerticalEvent, &InputController::OnMoveVertical);
    Listen(Application::Get().pauseEvent, [this](bool paused) {
        if (!paused && IsRunning()) ResetInput();
    });
    m_autoBtn->SetActive(RemoteConfig::showAutoBtn);
    autoFireIcon = m_autoBtn->Child<Image>("icon");
    // The pad stays inactive until OnReadyPlay. The icon is looked up before this because
    // SetAutoFire colours it without a check.
    SetActive(false);
}

void InputController::OnUpdate() {
    if (m_stop) return;
    RaiseMoves();
    jumpAction.Raise(Input::IsHeld(Key::Up) && !m_showVerticalUI);
    // Listeners get two values per frame, so a false from one source is no release: with Space
    // alone held they receive false, then true.
    jumpAction.Raise(IsPressed(m_jumpEnter) || Input::IsHeld(Key::Space));
    RaiseFire();
    if (!HoldsDirection()) releaseMove.Raise();
}

bool InputController::HoldsDirection() const {
    if (m_leftEnter || m_rightEnter || m_upEnter || m_downEnter) return true;
    // Away from a ladder the up key is a jump, and holding it must not keep the hero running.
    const bool climbs = m_showVerticalUI && (Input::IsHeld(Key::Up) || Input::IsHeld(Key::Down));
    return climbs || Input::IsHeld(Key::Left) || Input::IsHeld(Key::Right);
}

// With left and right held together both events go out, right last, so the hero's OnMove ends the
// frame with Right.
void InputController::RaiseMoves() const {
    if (IsPressed(m_leftEnter) || Input::IsHeld(Key::Left)) leftAction.Raise();
    if (IsPressed(m_rightEnter) || Input::IsHeld(Key::Right)) rightAction.Raise();
    if (IsPressed(m_upEnter) || Input::IsHeld(Key::Up)) upAction.Raise();
    if (IsPressed(m_downEnter) || Input::IsHeld(Key::Down)) downAction.Raise();
}

void InputController::RaiseFire() {
    if (Input::WentDown(Key::S)) m_keepShoot = true;
    if (Input::WentUp(Key::S)) {
        m_keepShoot = false;
        m_shootExit = false;
    }
    m_fireBtn->SetActive(!m_autoFire);
    if (m_autoFire) m_shootEnter = false;

    // When a finger leaves the button, the next update reports false and sets m_shootExit; the
    // updates after it stay silent.
    if (IsPressed(m_shootEnter) || m_keepShoot) {
        fireAction.Raise(true);
    } else if (!m_shootExit) {
        m_shootExit = true;
        fireAction.Raise(false);
    }
}

void InputController::OnReadyPlay() {
    m_stop = false;
    SetActive(true);
}

void InputController::SetStopped(bool stop) {
    m_stop = stop;
    ResetInput();
}

void InputController::OnMoveVertical(bool active) {
    // Also lifts a stop. While active is true, the up key no longer raises a jump and counts as a
    // held direction instead.
    m_stop = false;
    m_showVerticalUI = active;
    m_verticalBtns->SetActive(active);
}

void InputController::OnShootPointerEnter() {
    m_shootEnter = true;
    m_shootExit = false;
}

void InputController::OnAutoShootPointerClick() {
    m_shootEnter = false;
    SetAutoFire(!m_autoFire);
    MainModel::TurnOnAutoFire(m_autoFire);
    if (MainModel::tutorialAutoFire) GameController::CheckTutorialAutoFire();
}

void InputController::ResetInput() {
    m_leftEnter = m_rightEnter = m_jumpEnter = m_shootEnter = m_showVerticalUI = false;
    jumpAction.Raise(false);
    releaseMove.Raise();
    fireAction.Raise(false);
    // Comes after the false just sent, so if MainModel has auto-fire on, the next running update
    // fires again.
    SetAutoFire(MainModel::isAutoFire);
}

void InputController::SetAutoFire(bool on) {
    autoFireIcon->color = on ? kAutoFireOn : kWhite;
    // One value suits all three flags. On, m_keepShoot fires without a touch; off, the cleared
    // m_shootExit makes the next RaiseFire report the end of firing once.
    m_autoFire = m_keepShoot = m_shootExit = on;
}

}  // namespace stone
