#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace stone {

class SpriteRenderer;

/// The bar over something that can be shot: the front shows what is left at once, and the trailing bar follows it down.
/// The bar object, the front's parent, shows for a moment after each hit, and hides for good once nothing is left.
class FloatingHealthBar {
public:
    /// The front's width at full health.
    static constexpr float kFullWidth = 0.78125f;

    void Attach(SpriteRenderer& front, SpriteRenderer& trail);
    bool IsAttached() const { return m_front; }
    Object& Bar() const;

    /// The waits run on `owner`, and end with its routines.
    void ShowAfterHit(Component& owner);
    /// `remain` is the share of full health. `whenEmpty` runs once the front is drawn empty, before the trail moves.
    void Redraw(Component& owner, float remain, const std::function<void()>& whenEmpty = {});

private:
    Ref<SpriteRenderer> m_front;
    Ref<SpriteRenderer> m_trail;
    Tween m_trailTween;
    RoutineHandle m_hideTimer;
};

}  // namespace stone
