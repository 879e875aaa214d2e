#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace stone {

inline constexpr const char* kScreenSizeRule = "expected WIDTHxHEIGHT, from 320x240 to 16384x16384";

/// Reads an option such as "1280x720".
std::optional<Vec2> ParseScreenSize(std::string_view text);

}  // namespace stone
