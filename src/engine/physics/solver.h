#pragma once

#include <memory>
#include <span>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/presence.h"

namespace stone {

class Contacts;

/// The Box2D world: the bodies, the solid colliders and the rules for their contacts. Nothing sleeps, since ground that
/// a tween moves away would wake nothing.
class Solver : private b2ContactFilter, private b2ContactListener {
public:
    /// How far below the top of a one-way collider a body still counts as standing on it.
    static constexpr float kOneWayDepth = 0.12f;

    explicit Solver(Contacts& contacts);

    const LayerMatrix& Matrix() const { return m_matrix; }
    Motion& Add(RigidBody& body);

    /// Takes over what the game has written to transforms.
    void NoticeWrites();
    /// Writes the bodies to their transforms, at that fraction of the way through the last step.
    void Show(float fraction);
    /// `changed` lists the colliders whose fixtures may be out of date.
    void Step(std::span<Presence* const> changed);

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    void Fit(Presence& presence);

    Contacts& m_contacts;
    LayerMatrix m_matrix;
    b2World m_world;
    std::vector<std::shared_ptr<Motion>> m_motions;
};

}  // namespace stone
