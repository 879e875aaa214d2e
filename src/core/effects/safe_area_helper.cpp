/*
 * Narrows the panel by the left inset and shifts it by half, so with a centred pivot the right
 * edge stays put: an inset of 100 units moves the centre by 50.
 */
#include "core/effects/safe_area_helper.h"

#include "engine/base/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace stone {

void SafeAreaHelper::UpdateSafeArea() {
    const float inset = Application::Get().safeInsetLeft * Canvas::UnitsPerPixel();
    auto& panel = Owner().Require<RectTransform>();
    panel.SetAnchoredX(inset / 2);
    panel.SetSizeOffset({-inset, panel.SizeOffset().y});
}

}  // namespace stone
