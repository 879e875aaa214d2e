/*
 * Builds tweens out of two nested functions: one that reads the start value when the delay is
 * over, and the one it returns, which applies each progress. Both are handed to the tween system,
 * which decides when they run and how progress is eased. They hold the object by reference and
 * rely on it being the tween's target, since a tween ends with its target. Moves write a value
 * worked out from start and end, while shakes and punches change the present value by an offset
 * that they later take back.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_system.h"
#include "engine/base/measured_path.h"

namespace stone::tween {
namespace {

using Apply = std::function<void(float)>;

/// A vector of an object's placement.
struct Property {
    Vec2 (Object::*get)() const;
    void (Object::*set)(Vec2);
};

constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};

/// `curve` is given the start value, and gives the value for each progress.
template <class Curve>
Tween Drive(Object& object, Property property, float duration, Curve curve) {
    return Custom(object, duration, [&object, property, curve]() -> Apply {
        // The capture of `at` is worked out when the outer function runs, so the start value is
        // read once and then, not when the tween is made.
        return [&object, property, at = curve((object.*property.get)())](float t) { (object.*property.set)(at(t)); };
    });
}

Tween Both(Object& object, Property property, Vec2 end, float duration) {
    // Progress 1 gives `end` itself, so that rounding in the interpolation cannot leave the object
    // slightly off.
    return Drive(object, property, duration,
                 [end](Vec2 start) { return [=](float t) { return t == 1 ? end : Lerp(start, end, t); }; });
}

/// Leaves the other axis to whoever else moves it.
Tween Axis(Object& object, Property property, float Vec2::*axis, float end, float duration) {
    const auto get = [&object, property, axis] { return (object.*property.get)().*axis; };
    const auto set = [&object, property, axis](float value) {
        // Read afresh at each step; a vector kept from the start would write an old value back to
        // the other axis.
        Vec2 vector = (object.*property.get)();
        vector.*axis = value;
        (object.*property.set)(vector);
    };
    return To(object, get, set, end, duration);
}

Tween Turning(Object& object, float (Object::*get)() const, void (Object::*set)(float), float end, float duration,
              Turn turn) {
    return Custom(object, duration, [=, &object]() -> Apply {
        const float start = (object.*get)();
        // From 350 to 10 degrees, `Exact` turns back by 340. The sweep is fixed here, so later
        // turns of the object by others do not change it.
        const float sweep = turn == Turn::Shortest ? DeltaAngle(start, end) : end - start;
        return [=, &object](float t) { (object.*set)(start + sweep * t); };
    });
}

Tween Along(Object& object, Property property, std::vector<Vec2> points, float duration, PathShape shape, PathEnd end) {
    return Drive(object, property, duration, [points = std::move(points), shape, end](Vec2 start) {
        std::vector<Vec2> stops = points;
        // Puts the start in front unless the first point is already there, which would make an
        // empty first stretch. It also means that `stops` has at least one point from here on, as
        // the calls to `front` and `back` below need.
        if (stops.empty() || Distance(stops.front(), start) > 1e-4f) stops.insert(stops.begin(), start);
        const bool closed = end == PathEnd::Closed;
        // From (0, 0) through (1, 0) and (1, 1), a closed path gets (0, 0) again as its last stop.
        if (closed && stops.back() != stops.front()) stops.push_back(stops.front());
        // Measured once for the whole tween; each step then only looks up a point.
        const MeasuredPath line(shape == PathShape::Curved ? CurveThrough(stops, closed) : stops);
        return [line](float t) { return line.PointAt(t); };
    });
}

Tween Arcs(Object& object, Property property, Vec2 end, float height, int jumps, float duration) {
    const auto arcs = [=](Vec2 start) {
        return [=](float t) {
            // The position within the present jump, from 0 up to 1. With 2 jumps, progress 0.75 is
            // halfway through the second. A count below 1 is taken as 1.
            const float phase = std::fmod(t * static_cast<float>(std::max(jumps, 1)), 1.0f);
            // The factor 4 makes the top equal `height`, since phase * (1 - phase) is 0.25 at
            // halfway. At progress 1 the phase is back at 0, so the last jump lands on `end`.
            return Lerp(start, end, t) + Vec2{0, 4 * height * phase * (1 - phase)};
        };
    };
    // Linear is set first, so an ease chained on by the caller still replaces it.
    return Drive(object, property, duration, arcs).Linear();
}

/// A swing that fades out; `vibrato` counts each way.
float Swing(float t, float duration, float vibrato) {
    // Rounded to a whole number of half swings, so that the sine itself is about 0 at the end: 0.5
    // seconds at a vibrato of 10 gives 5. At least 2 are made, so even a short swing goes both
    // ways.
    return std::sin(t * std::max(2.0f, std::round(duration * vibrato)) * kPi) * (1 - t);
}

/// Adds to the value and takes back what it added, so that it combines with other motion and with itself.
Tween Wobble(Object& object, Property property, float duration, std::function<Vec2(float)> offsetAt) {
    const auto begin = [&object, property, offsetAt = std::move(offsetAt)]() -> Apply {
        // `added` lives in the applied function and lasts from step to step, hence `mutable`.
        return [&object, property, offsetAt, added = Vec2{}](float t) mutable {
            // With offsets of 3, 5 and 0 in turn, the value changes by 3, then 2, then -5. It
            // comes back to where it was because the swings used here are 0 at progress 1.
            const Vec2 offset = offsetAt(t);
            (object.*property.set)((object.*property.get)() + offset - std::exchange(added, offset));
        };
    };
    return Custom(object, duration, begin).Linear();
}

/// The axes swing at different rates, which reads as random.
Tween Shake(Object& object, Property property, float duration, Vec2 strength, int vibrato) {
    return Wobble(object, property, duration, [=, rate = static_cast<float>(vibrato)](float t) {
        // In one second at a vibrato of 10, x makes 10 half swings and y makes 14.
        return strength * Vec2{Swing(t, duration, rate), Swing(t, duration, rate * 1.4f)};
    });
}

}  // namespace

Tween Custom(const Trackable& target, float duration, std::function<Apply()> begin) {
    // Every tween made in these functions passes through here.
    return TweenSystem::Get().Add(target, duration, std::move(begin));
}

Tween Value(const Trackable& target, float from, float to, float duration, std::function<void(float)> set) {
    // The start is the given number, not something read from the target.
    return To(
        target, [from] { return from; }, std::move(set), to, duration);
}

Tween Count(const Trackable& target, int from, int to, float duration, std::function<void(int)> set) {
    // Counts in `double`, because a `float` cannot hold every large `int` and `to - from` could
    // overflow as an `int`. The nearest whole number is shown: from 0 to 10, progress 0.26 gives
    // 3.
    return Value(target, 0, 1, duration, [from, to, set = std::move(set)](float t) {
        set(static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t)));
    });
}

Tween Timer(const Trackable& target, float duration) {
    // There is nothing to set; the lap and completion callbacks, or a waiting routine, are what
    // make it useful.
    return Value(target, 0, 1, duration, [](float) {});
}

Tween Move(ObjectArg object, Vec2 end, float duration) {
    return Both(*object, kPosition, end, duration);
}

Tween MoveX(ObjectArg object, float x, float duration) {
    return Axis(*object, kPosition, &Vec2::x, x, duration);
}

Tween MoveY(ObjectArg object, float y, float duration) {
    return Axis(*object, kPosition, &Vec2::y, y, duration);
}

Tween LocalMove(ObjectArg object, Vec2 end, float duration) {
    return Both(*object, kLocalPosition, end, duration);
}

Tween LocalMoveX(ObjectArg object, float x, float duration) {
    return Axis(*object, kLocalPosition, &Vec2::x, x, duration);
}

Tween LocalMoveY(ObjectArg object, float y, float duration) {
    return Axis(*object, kLocalPosition, &Vec2::y, y, duration);
}

Tween Scale(ObjectArg object, Vec2 end, float duration) {
    return Both(*object, kScale, end, duration);
}

Tween Scale(ObjectArg object, float end, float duration) {
    // The braces choose the `Vec2` overload, so this does not call itself.
    return Scale(object, {end, end}, duration);
}

Tween ScaleY(ObjectArg object, float y, float duration) {
    return Axis(*object, kScale, &Vec2::y, y, duration);
}

Tween LocalRotate(ObjectArg object, float degrees, float duration, Turn turn) {
    return Turning(*object, &Object::LocalRotation, &Object::SetLocalRotation, degrees, duration, turn);
}

Tween Path(ObjectArg object, std::vector<Vec2> points, float duration, PathShape shape, PathEnd end) {
    return Along(*object, kPosition, std::move(points), duration, shape, end);
}

Tween LocalPath(ObjectArg object, std::vector<Vec2> points, float duration, PathShape shape, PathEnd end) {
    return Along(*object, kLocalPosition, std::move(points), duration, shape, end);
}

Tween Jump(ObjectArg object, Vec2 end, float height, int jumps, float duration) {
    return Arcs(*object, kPosition, end, height, jumps, duration);
}

Tween ShakePosition(ObjectArg object, float duration, Vec2 strength, int vibrato) {
    return Shake(*object, kLocalPosition, duration, strength, vibrato);
}

Tween ShakeScale(ObjectArg object, float duration, Vec2 strength, int vibrato) {
    return Shake(*object, kScale, duration, strength, vibrato);
}

Tween ShakeRotation(ObjectArg object, float duration, float degrees, int vibrato) {
    // Binds the object itself, because the parameter is gone by the time this runs.
    const auto begin = [=, &shaken = *object]() -> Apply {
        return [=, &shaken, added = 0.0f](float t) mutable {
            const float offset = degrees * Swing(t, duration, static_cast<float>(vibrato));
            // The same give and take as in `Wobble`, for a single number in place of a vector.
            shaken.SetLocalRotation(shaken.LocalRotation() - std::exchange(added, offset) + offset);
        };
    };
    return Custom(*object, duration, begin).Linear();
}

Tween PunchScale(ObjectArg object, Vec2 punch, float duration, int vibrato) {
    // Both axes share one swing, so the change keeps the direction of `punch`, and it starts
    // towards it.
    return Wobble(*object, kScale, duration,
                  [=](float t) { return punch * Swing(t, duration, static_cast<float>(vibrato)); });
}

void Kill(const Trackable* target) {
    if (target) TweenSystem::Get().Kill(*target);
}

}  // namespace stone::tween
