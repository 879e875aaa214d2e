#pragma once

#include <memory>
#include <vector>

#include "engine/physics/native.h"
#include "engine/physics/presence.h"

namespace stone {

class Motion;

/// The fixtures of a solid collider: on the body that it belongs to, or on a fixed one that follows its transform.
class Solid {
public:
    /// `motion` is null for a collider without a body.
    Solid(b2World& world, Presence& presence, std::shared_ptr<Motion> motion);
    ~Solid();
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;

    static Presence& PresenceOf(b2Fixture& fixture);

    bool IsOn(const Motion* motion) const { return m_motion.get() == motion; }
    /// Catches up with the collider. Box2D has no scale, so a change of it makes new fixtures.
    void Fit();

private:
    b2Body& Body() const;
    void Clear();
    void AddPiece(const Convex& piece);
    void AddOutline(const PointList& outline);
    void AddShape(const b2Shape& shape);

    Presence& m_presence;
    std::shared_ptr<Motion> m_motion;
    NativeBody m_fixedBody;
    std::vector<b2Fixture*> m_fixtures;

    // What the fixtures were made from.
    Affine m_onBody;
    std::uint32_t m_revision = 0;
    Layer m_layer;
};

}  // namespace stone
