#include "core/effects/tall_screen_fill.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace stone {

void TallScreenFill::Describe(Schema<TallScreenFill>& schema) {
    schema.Field("m_width", &TallScreenFill::m_width);
}

void TallScreenFill::Fit() {
    // The canvas is never shorter than the reference, nor narrower, so the scale is at least 1.
    const Vec2 canvas = Canvas::Size();
    const float scale = std::max(1.0f, std::min(canvas.y / Canvas::kReferenceSize.y, canvas.x / m_width));
    Owner().SetLocalScale({scale, scale});
    // The group shrinks by as much as it is scaled, so that its stretched content still meets the screen's edges.
    Owner().Require<RectTransform>().SetSizeOffset(canvas / scale - canvas);
}

}  // namespace stone
