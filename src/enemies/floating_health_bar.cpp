/*
 * Draws remaining health with two sprites, so that the front drops at once and the trail tweens
 * after it; `Attach` must come first, since every redraw works on the sprites it stores.
 */
#include "enemies/floating_health_bar.h"

#include "engine/render/sprite_renderer.h"

namespace stone {

namespace {

constexpr float kShownSeconds = 1.5f;
constexpr float kTrailDelay = 0.3f;
constexpr float kTrailSeconds = 0.2f;

Routine IShowFor(Ref<Object> bar, float seconds) {
    bar->SetActive(true);
    co_await Seconds(seconds);
    bar->SetActive(false);
}

}  // namespace

void FloatingHealthBar::Attach(SpriteRenderer& front, SpriteRenderer& trail) {
    m_front = &front;
    m_trail = &trail;
}

Object& FloatingHealthBar::Bar() const {
    return *m_front->Owner().Parent();
}

void FloatingHealthBar::ShowAfterHit(Component& owner) {
    owner.Restart(m_hideTimer, IShowFor(&Bar(), kShownSeconds));
}

void FloatingHealthBar::Redraw(Component& owner, float remain, const std::function<void()>& whenEmpty) {
    // Read before the front shrinks, since the trail starts from here.
    const float oldWidth = m_front->Size().x;
    const float width = remain * kFullWidth;
    m_front->SetWidth(width);
    const bool empty = remain <= 0;
    if (empty && whenEmpty) whenEmpty();

    m_trailTween.Kill();
    m_trailTween = tween::Value(*m_trail, oldWidth, width, kTrailSeconds, [this](float value) {
                       m_trail->SetWidth(value);
                   }).Delay(kTrailDelay);
    // The callback above may have ended the owner's routines, as `PathMonster::Disarm` does, and
    // the hide timer with them. So the end of the trail hides an empty bar, 0.3 + 0.2 = 0.5 s
    // after this redraw.
    if (empty) {
        m_trailTween.OnComplete(&owner, [this] {
            m_hideTimer.Stop();
            Bar().SetActive(false);
        });
    }
}

}  // namespace stone
