#pragma once

#include "engine/scene/component.h"

namespace stone {

class Image;

/// The control pad. Every frame it republishes its buttons and the keyboard as events, so that whatever wants the
/// controls listens to them. It is hidden and silent until the level gives the player control.
class InputController : public Component {
public:
    static void Describe(Schema<InputController>& schema);

    // Raised every frame while the control is held.
    static inline Event<> leftAction;
    static inline Event<> rightAction;
    static inline Event<> upAction;
    static inline Event<> downAction;
    /// Raised every frame for each of its two sources, pressed or not.
    static inline Event<bool> jumpAction;
    /// True every frame while firing, and false once when that ends.
    static inline Event<bool> fireAction;
    /// Raised every frame while no direction is held.
    static inline Event<> releaseMove;

    /// The pad is shown and passes the controls on.
    static bool IsLive() { return s_newest && s_newest->IsRunning() && !s_newest->m_stop; }

private:
    void OnCreate() override;
    void OnStart() override { ResetInput(); }
    void OnUpdate() override;

    void OnReadyPlay();
    void SetStopped(bool stop);
    void OnMoveVertical(bool active);

    template <bool InputController::*Flag, bool Inside>
    void OnPointer() {
        this->*Flag = Inside;
    }
    void OnShootPointerEnter();
    void OnAutoShootPointerClick();

    bool HoldsDirection() const;
    void RaiseMoves() const;
    void RaiseFire();
    /// Makes every listener let go of what was held.
    void ResetInput();
    void SetAutoFire(bool on);

    static inline Ref<InputController> s_newest;

    Ref<Object> m_fireBtn;
    Ref<Object> m_autoBtn;
    Ref<Object> m_verticalBtns;
    Ref<Image> autoFireIcon;

    // A finger is on the button.
    bool m_leftEnter = false;
    bool m_rightEnter = false;
    bool m_upEnter = false;
    bool m_downEnter = false;
    bool m_jumpEnter = false;
    bool m_shootEnter = false;

    bool m_stop = true;
    bool m_autoFire = false;
    bool m_shootExit = true;   ///< The end of firing has been reported.
    bool m_keepShoot = false;  ///< Fires without a touch: auto-fire, or the fire key.
    bool m_showVerticalUI = false;
};

}  // namespace stone
