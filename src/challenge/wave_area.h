#pragma once

#include "engine/scene/component.h"

namespace stone {

/// What the level rules count as one wave of a challenge level.
class WaveArea : public Component {};

}  // namespace stone
