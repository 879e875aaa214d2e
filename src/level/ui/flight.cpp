/*
 * Provides the awaitable steps of a pickup's animation, first the flight to the counter and then
 * the dissolve.
 */
#include "level/ui/flight.h"

#include "engine/ui/image.h"

namespace stone {
namespace {

constexpr float kGrowSeconds = 0.1f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kDissolveSeconds = 0.5f;
constexpr float kSwing = 100;

Tween Fly(Object& icon, Vec2 end, int direction) {
    if (direction == 0) return tween::LocalMove(icon, end, kFlightSeconds);
    // From (0, 0) a direction of -1 gives an apex of (-100, 100); the sign picks the side, and the
    // rise stays the same.
    const Vec2 apex = icon.LocalPosition() + Vec2{kSwing * static_cast<float>(direction), kSwing};
    return tween::LocalPath(icon, {apex, end}, kFlightSeconds, PathShape::Curved);
}

}  // namespace

Routine FlyToCounter(Ref<Object> icon, Vec2 end, int direction) {
    co_await tween::Scale(icon, 1, kGrowSeconds);
    co_await Fly(*icon, end, direction).Ease(Ease::InCubic);
}

Routine Dissolve(Ref<Image> icon, float scale) {
    // Not awaited, as the fade below runs for the same time.
    tween::Scale(icon, scale, kDissolveSeconds);
    co_await tween::Fade(*icon, 0, kDissolveSeconds);
}

}  // namespace stone
