#pragma once

#include <memory>

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_world.h>

#include "engine/base/math.h"

// What the physics layer shares in talking to Box2D. Game code never includes this.
namespace stone {

inline b2Vec2 ToNative(Vec2 vector) {
    return {vector.x, vector.y};
}
inline b2AABB ToNative(const Rect& box) {
    return {ToNative(box.min), ToNative(box.max)};
}
inline Vec2 FromNative(b2Vec2 vector) {
    return {vector.x, vector.y};
}

struct NativeBodyDeleter {
    void operator()(b2Body* body) const { body->GetWorld()->DestroyBody(body); }
};

/// Takes its fixtures and joints with it.
using NativeBody = std::unique_ptr<b2Body, NativeBodyDeleter>;

/// A static body at the origin.
inline NativeBody MakeNativeBody(b2World& world) {
    const b2BodyDef definition;
    return NativeBody(world.CreateBody(&definition));
}

}  // namespace stone
