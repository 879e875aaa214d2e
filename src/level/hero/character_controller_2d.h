#pragma once

#include <optional>
#include <string>

#include "core/game_enums.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace stone {

class Animator;
class RigidBody;
struct CastHit;

/// The hero's body: turns the controls into motion, and tells the state machine about it. Horizontal speed is set, not
/// accelerated; a hero that stands still is frozen in x, so that nothing slides it.
class CharacterController2D : public Component {
public:
    static void Describe(Schema<CharacterController2D>& schema);

    Event<> jumpEvent;  ///< Also for a spring or a fan.
    Event<> groundEvent;
    Event<EDirection> faceChangeEvent;
    Event<> finishEvent;  ///< The walk into the goal has ended.

    bool isGrounded() const { return m_isGrounded; }
    /// Runs against something tagged "ground" or "wall". Never in the air.
    bool isWalled() const { return m_isWalled; }
    EDirection moveDirection() const { return m_moveInputValue; }
    Collider& GetColidder() const;
    RigidBody& Body() const { return *m_rigidbody2D; }

    // Pushes. A force acts for one step.
    /// Launches the body from a vertical standstill.
    void AddSpringForce(Vec2 force);
    void AddForce(Vec2 force);
    /// Added to the velocity of the next step.
    void AddBonusVelocity(Vec2 velocity) { m_bonusVelocity += velocity; }

    // For what carries or drives the hero.
    void FakeMove(int move);
    /// Only just lifts a grounded body off.
    void FakeJump();
    void ClearInputMove();
    /// Counts as grounded until it is cleared, or until the next jump.
    void ForceGrounded(bool grounded) { m_forceGrouned = grounded; }
    void ClearInterpolation();
    void ResetState();

    // Locks. Those of the moves, of the input and of a stopped player are independent of each other.
    void LockMove();
    void UnlockMove() { m_activeMove = true; }
    void LockInput();
    void UnLockInput();
    void LockJump();
    void UnLockJump();

    /// Takes hold once the body is grounded, unless it is being moved by then.
    void FreezeX();
    void UnFreezeX();
    /// Whether freezing is allowed at all.
    void ActiveLockX(bool active);

    void ActivePhysic(bool active);
    void DisablePlayerCollision();
    void ActiveBodyKinematic();
    void ActiveBodyDynamic();

    bool isFalling = false;  ///< Lower than at the last step.

private:
    void OnCreate() override;
    void OnStep() override;

    void OnMoveLeft() { OnMove(EDirection::Left); }
    void OnMoveRight() { OnMove(EDirection::Right); }
    void OnMove(EDirection direction);
    void OnReleaseMove();
    void OnJump(bool active);
    void OnStop();
    void OnResume();
    void OnFinish(Vec2 startFinishPoint, Vec2 finishPoint);

    void CheckGround();
    std::optional<CastHit> CastDown(float distance) const;
    bool CastGround();
    void Move();
    /// The tag of what a grounded hero runs against.
    std::string_view ProbeFront() const;
    void TakeOff(Vec2 velocity);
    int MoveSign() const { return static_cast<int>(m_moveInputValue); }

    Routine IFreezeX();
    Routine ILockJump();
    Routine IFinishRun(float goalX);

    float m_maxVelocity = 20;        ///< Run speed
    float m_maxForceVelocityY = 20;  ///< Jump speed
    LayerMask m_groundLayer;
    Ref<Collider> m_collider;
    Ref<RigidBody> m_rigidbody2D;
    PhysicsMaterial m_friction0;  ///< While it is moved: slides along walls.
    PhysicsMaterial m_friction1;  ///< While it stands
    Ref<Animator> m_animator;

    Vec2 m_bonusVelocity;
    EDirection m_moveInputValue = EDirection::None;
    std::string m_groundTag;
    RoutineHandle m_timerLockX;
    float m_lastY = 0;
    bool m_isGrounded = false;
    bool m_isWalled = false;
    bool m_stop = false;
    bool m_activeMoveInput = false;  ///< A direction is being held.
    bool m_activeMove = true;        ///< Left and right are accepted.
    bool m_activeLockX = true;
    bool m_forceGrouned = false;
    bool m_lockJump = false;
    bool m_pushed = false;  ///< A force waits for the next step, which must not freeze it away.
};

}  // namespace stone
