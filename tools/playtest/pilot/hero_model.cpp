/*
 * Simulates the hero as a box among the forecast things of an Outlook and prices every frame, so
 * that courses can be compared. Advance runs sideways with the direction of the frame before,
 * settles the fall, and only then takes the new keys. Position, speed, footing and the step count
 * carry over between calls, and the step chooses which forecast boxes apply.
 */
#include "playtest/pilot/hero_model.h"

#include "engine/base/time.h"

namespace stone::playtest {
namespace {

using Kind = Outlook::Kind;

constexpr float kGravity = 9.81f * 5.5f;
/// The hero walks over steps this low, and sinks this far into a moving floor between two looks.
constexpr float kKerb = 0.12f;
constexpr float kSkin = 0.02f;
/// Standing on less than this is too close to the edge.
constexpr float kFooting = 0.3f;
/// The room that the pilot likes between itself and harm.
constexpr float kBerth = 0.25f;

// The length that two ranges share, negative when they lie apart: 0 to 2 and 3 to 5 give -1.
float Shared(float lowA, float highA, float lowB, float highB) {
    return std::min(highA, highB) - std::max(lowA, lowB);
}

}  // namespace

float HeroModel::Advance(const Outlook& outlook, Move move) {
    ++step;
    Run(outlook);
    const float footing = Fall(outlook);

    direction = move.direction;
    if (direction != 0) facing = direction;
    float cost = Exposure(outlook) + (grounded && footing < kFooting ? 6.0f : 0.0f);
    // Set after Fall, so the feet rise only from the next call on. A jump asked for in the air
    // does nothing.
    if (move.jump && grounded) {
        rise = kJumpSpeed;
        grounded = false;
        cost += 4;
    }
    return cost;
}

void HeroModel::Run(const Outlook& outlook) {
    feet.x += static_cast<float>(direction) * kRunSpeed * Time::kStep;
    for (const Outlook::Thing* thing : outlook.Near(feet.x)) {
        if (thing->kind != Kind::Solid) continue;
        const Rect wall = thing->BoxAt(step - 1);
        const float depth = Shared(feet.x - kSize.x / 2, feet.x + kSize.x / 2, wall.min.x, wall.max.x);
        const float height = Shared(feet.y + kKerb, feet.y + kSize.y - kSkin, wall.min.y, wall.max.y);
        // Only a shallow overlap is pushed out, away from the wall's centre. Feet at 5.0 reach to
        // 5.4, so a wall from 5.3 to 7.3 overlaps by 0.1 and puts them back at 4.9.
        if (depth > 0 && depth < kSize.x / 2 && height > 0) feet.x += depth * Sign(feet.x - wall.Center().x);
    }
}

float HeroModel::Fall(const Outlook& outlook) {
    rise -= kGravity * Time::kStep;
    float y = feet.y + rise * Time::kStep;
    float footing = 0;
    float carried = 0;
    for (const Outlook::Thing* thing : outlook.Near(feet.x)) {
        if (thing->kind != Kind::Solid && thing->kind != Kind::Ledge) continue;
        const Rect before = thing->BoxAt(step - 1);
        const float width = Shared(feet.x - kSize.x / 2, feet.x + kSize.x / 2, before.min.x, before.max.x);
        if (width <= kSkin) continue;
        const Rect box = thing->BoxAt(step);
        // Whoever stood on the floor a step ago goes along with it, even when it sinks faster than
        // the hero would fall.
        const bool rides = grounded && std::abs(feet.y - before.max.y) < kKerb;
        // A solid that is not really a box (a seesaw, a cart) can hold the feet below its top.
        const float reach = thing->kind == Kind::Solid && width >= kSize.x / 2 ? kSize.y / 2 : kKerb;
        if (rides || (rise <= 0 && feet.y >= before.max.y - reach && y <= box.max.y)) {
            y = footing > 0 ? std::max(y, box.max.y) : box.max.y;
            footing += width;
            carried = box.min.x - before.min.x;
        } else if (thing->kind == Kind::Solid && feet.y + kSize.y <= before.min.y + kKerb && y + kSize.y > box.min.y) {
            // The head has met the underside: the climb ends there, while a downward speed is
            // kept.
            y = box.min.y - kSize.y;
            rise = std::min(rise, 0.0f);
        }
    }
    grounded = footing > 0;
    if (grounded) rise = 0;
    feet = {feet.x + carried, y};
    return footing;
}

float HeroModel::Exposure(const Outlook& outlook) const {
    if (feet.y < -1) return kDeath;
    const Rect body = Box();
    const Rect wide{body.min - Vec2{kBerth, kBerth}, body.max + Vec2{kBerth, kBerth}};
    float cost = 0;
    for (const Outlook::Thing* thing : outlook.Near(feet.x)) {
        if (thing->kind != Kind::Harmful && thing->kind != Kind::Lethal) continue;
        const Rect box = thing->BoxAt(step);
        if (box.Overlaps(body)) {
            cost += thing->kind == Kind::Lethal ? kDeath : kHarm;
        } else if (box.Overlaps(wide)) {
            // A near miss costs 4 a frame against 60 for a touch, so a plan may pass close by but
            // not for long.
            cost += kHarm / 15;
        }
    }
    return cost;
}

}  // namespace stone::playtest
