#pragma once

#include "bosses/boss.h"

namespace stone {

class BombBursts;
class GroundWaves;

/// What the dragon and the wither share: a body that is dynamic on the ground and kinematic in flight, bombs, ground
/// waves, and landing places by the two end walls. Its hit boxes hurt in every state.
class FlyingBoss : public Boss {
public:
    static void Describe(Schema<FlyingBoss>& schema);

    void OnBodyTriggerEnter(Collider& other) override { HurtHero(other); }

protected:
    enum class State { Idle, Stun, Fly, Fire };

    static constexpr int kLeft = -1;
    static constexpr int kRight = 1;
    static constexpr float kWallGap = 4;  ///< Between a landing place and its wall

    void OnCreate() override;
    void OnHalt() override;

    Routine IOpening();
    /// Lets the body fall, and ends when it is down.
    Routine IDrop();
    /// Faces that way, drops, and sends out the waves that come before every fire attack.
    Routine ILandForFire(int facing);
    void TakeOff() const;
    /// The place by that wall, `height` over the boss; the scene's origin when there is no wall.
    Vec2 PointByWall(int side, float height) const;

    float m_moveSpeed = 10;
    float m_timeStun = 2;
    float m_flyY = 5;  ///< The height over the take-off at which it makes for a wall
    int m_bulletDamage = 1;
    Ref<BombBursts> m_bombs;
    Ref<GroundWaves> m_waves;
    State m_state = State::Idle;

private:
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override { ThrowHero(collision); }
    void OnCollisionStay(const Collision& collision) override;
    void OnFireTriggerEnter(Collider& other) { HurtHero(other); }

    Vec2 m_lastPos;
};

}  // namespace stone
