/*
 * Computes easing curves from a handful of ease-in functions. Eased settles the ends first, then
 * calls the family's function directly or hands it to Out or InOut, which mirror it; the functions
 * themselves therefore only have to serve t between 0 and 1. NamesOf pairs each curve with its
 * authored name.
 */
#include "engine/animation/ease.h"

#include "engine/base/math.h"

namespace stone {
namespace {

// Each family is written once, as the curve that eases in.
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Expo(float t) {
    // Since 2^10 - 1 is 1023, dividing by it makes the curve end at 1.
    return (std::exp2(10 * t) - 1) / 1023;
}
float Back(float t) {
    // Dips below 0 before it rises: at t = 0.5 it is about -0.09.
    return t * t * (2.70158f * t - 1.70158f);
}
float Elastic(float t) {
    // The cosine swings once every 0.3 of t and is 1 at t = 1; Expo keeps the early swings small.
    return Expo(t) * std::cos((1 - t) * 2 * kPi / 0.3f);
}

float Bounce(float t) {
    // Parabolas of width 1/11, 2/11, 4/11 and (half of) 8/11, each four times as high as the one before.
    float start = 0;
    float width = 1.0f / 11;
    // The arches start at 0, 1/11, 3/11 and 7/11. The last would end at 15/11, so t = 1 is its
    // top: 4/11 * 4/11 * 121/16 = 1.
    for (; t > start + width; width *= 2) start += width;
    return (t - start) * (start + width - t) * 121 / 16;
}

float Out(float (*in)(float), float t) {
    // Turns the curve half round: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    // Each half is the curve at half width and height. Quad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart: return Quart(t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InOutExpo: return InOut(Expo, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return Out(Bounce, t);
    }
    return t;
}

// The argument's value is ignored; only its type matters, to choose this table.
std::vector<std::pair<std::string_view, Ease>> NamesOf(Ease /*ease*/) {
    // clang-format off
    return {{"linear", Ease::Linear},
            {"in-sine", Ease::InSine}, {"out-sine", Ease::OutSine}, {"in-out-sine", Ease::InOutSine},
            {"in-quad", Ease::InQuad}, {"out-quad", Ease::OutQuad}, {"in-out-quad", Ease::InOutQuad},
            {"in-cubic", Ease::InCubic}, {"out-cubic", Ease::OutCubic}, {"in-out-cubic", Ease::InOutCubic},
            {"in-quart", Ease::InQuart}, {"out-quart", Ease::OutQuart}, {"in-out-quart", Ease::InOutQuart},
            {"in-expo", Ease::InExpo}, {"out-expo", Ease::OutExpo}, {"in-out-expo", Ease::InOutExpo},
            {"in-back", Ease::InBack}, {"out-back", Ease::OutBack}, {"in-out-back", Ease::InOutBack},
            {"out-elastic", Ease::OutElastic}, {"out-bounce", Ease::OutBounce}};
    // clang-format on
}

}  // namespace stone
