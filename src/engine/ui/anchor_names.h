#pragma once

#include "engine/assets/data.h"
#include "engine/ui/rect_transform.h"

namespace stone {

/// Reads "center", "top-left", "stretch", "stretch-top" and the like, [x, y], or [minX, minY, maxX, maxY].
RectTransform::Anchors ReadAnchors(const Data& data);

}  // namespace stone
