/*
 * Slides a panel in and out with one tween, which is built on first use and then played either
 * way.
 */
#include "home/theme/drawer.h"

#include "engine/scene/schema.h"
#include "engine/ui/rect_transform.h"

namespace stone {

void Drawer::Describe(Schema<Drawer>& schema) {
    schema.Field("m_arrow", &Drawer::m_arrow).Required();
    schema.Field("m_vertical", &Drawer::m_vertical);
}

void Drawer::Show(bool shown) {
    if (shown == m_shown) return;
    m_shown = shown;
    m_arrow->SetLocalScaleX(shown ? 1 : -1);
    // m_shown starts false, so the first call to get this far is Show(true), and the new tween
    // runs towards the anchor.
    if (!m_slide.IsAlive()) {
        const auto slide = m_vertical ? tween::AnchoredMoveY : tween::AnchoredMoveX;
        m_slide = slide(Owner().Require<RectTransform>(), 0, kSlideSeconds).Keep();
    } else if (shown) {
        m_slide.PlayForward();
    } else {
        m_slide.PlayBackwards();
    }
}

}  // namespace stone
