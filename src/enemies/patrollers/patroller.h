#pragma once

#include "enemies/monster.h"

namespace stone {

class RigidBody;

/// A monster that guards a stretch of ground around the place where it was made, and stands while it is hurt.
class Patroller : public Monster {
public:
    static void Describe(Schema<Patroller>& schema);

protected:
    void OnCreate() override;
    void DOSlowSpeed() override;
    void DoResumeSpeed() override;

    /// It is alive, has a stretch, and has not been stopped by a hit.
    bool CanPatrol() const;
    /// Faces and walks on, at half of `m_moveSpeed`. It turns at the ends of its stretch and, when it has an
    /// `m_collider`, at ledges and walls.
    void Patrol();
    /// Loops "idle", with its x frozen.
    void Stand() const;
    /// Loops the animation, free to move.
    void Stride(std::string_view animation) const;

    float m_moveSpeed = 5;       ///< 0 while it is hurt
    float m_rangeMoveAuto = 10;  ///< The width of the stretch; 0 stands still.
    Ref<RigidBody> m_rigidbody;
    Ref<Collider> m_collider;

private:
    /// There is floor ahead, and no wall.
    bool CheckGrounded() const;

    LayerMask m_groundLayer;
    LayerMask m_frontLayer;
    Vec2 m_basePos;
    float m_baseSpeed = 0;
    bool m_movingRight = true;
};

}  // namespace stone
