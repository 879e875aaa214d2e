#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace stone {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    OutElastic, OutBounce,
};
// clang-format on

/// Maps 0 to 0 and 1 to 1; the back and elastic curves overshoot in between.
float Eased(Ease ease, float t);

/// "linear", "in-sine", "out-back" and so on.
std::vector<std::pair<std::string_view, Ease>> NamesOf(Ease);

}  // namespace stone
