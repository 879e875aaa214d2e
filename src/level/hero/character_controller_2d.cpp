/*
 * Each step first works out whether the hero stands on something, then writes its horizontal speed
 * from the current direction, and hands the results to the animator. The ground check has to come
 * first, because the probe for walls and boxes needs a grounded hero. Input events arrive
 * separately and set the direction and flags that the next step reads. Routines hold what takes
 * time: the jump lock, the freeze that waits for a landing, and the walk into the goal.
 */
#include "level/hero/character_controller_2d.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"
#include "level/hero/input_controller.h"
#include "level/hero/player.h"

namespace stone {
namespace {

constexpr float kGroundReach = 0.2f;
constexpr float kSettleReach = 1;
constexpr float kProbeHeight = 0.5f;  // Above the collider's centre
constexpr float kProbeReach = 0.1f;
constexpr float kPushShare = 0.5f;  // Of the run speed
constexpr float kJumpLockTime = 0.2f;
constexpr Vec2 kFakeJumpVelocity{0, 1};
constexpr Vec2 kSavePointLift{0, 0.5f};
constexpr float kFinishPause = 0.2f;
constexpr float kFinishSpeed = 4;

}  // namespace

void CharacterController2D::Describe(Schema<CharacterController2D>& schema) {
    schema.Field("m_maxVelocity", &CharacterController2D::m_maxVelocity);
    schema.Field("m_maxForceVelocityY", &CharacterController2D::m_maxForceVelocityY);
    schema.Field("m_groundLayer", &CharacterController2D::m_groundLayer);
    schema.Field("m_collider", &CharacterController2D::m_collider).Required();
    schema.Field("m_rigidbody2D", &CharacterController2D::m_rigidbody2D).Required();
    schema.Field("m_friction0", &CharacterController2D::m_friction0);
    schema.Field("m_friction1", &CharacterController2D::m_friction1);
    schema.Field("m_animator", &CharacterController2D::m_animator).Required();
}

void CharacterController2D::OnCreate() {
    m_lastY = Position().y;
    UnLockInput();
    Listen(InputController::releaseMove, &CharacterController2D::OnReleaseMove);
    Listen(GameController::stopPlayerEvent, &CharacterController2D::OnStop);
    Listen(GameController::resumePlayerEvent, &CharacterController2D::OnResume);
    Listen(GameController::finishEvent, &CharacterController2D::OnFinish);
}

void CharacterController2D::OnStep() {
    // Compared before m_lastY is overwritten. TakeOff and AddSpringForce reset m_lastY, so the
    // first step after a launch measures from the launch height.
    isFalling = Position().y < m_lastY;
    m_lastY = Position().y;
    CheckGround();
    Move();
    // Cleared after CheckGround has seen it, so a push holds off the freeze for one step.
    m_pushed = false;
    m_animator->SetFloat(StateParam::SPEED_X, static_cast<float>(std::abs(MoveSign())));
    m_animator->SetFloat(StateParam::SPEED_Y, Body().Velocity().y);
}

void CharacterController2D::CheckGround() {
    const bool wasGrounded = m_isGrounded;
    m_groundTag.clear();
    // While grounding is forced the cast is skipped, so the ground tag stays empty and no save
    // point is stored.
    m_isGrounded = m_forceGrouned || CastGround();
    m_animator->SetBool(StateParam::IS_GROUNDED, m_isGrounded);
    if (!m_isGrounded) return;

    GameController::UpdateTargetYCamera(Body().Position().y);
    // Repeated on each grounded step without input. It also brings back the standing friction
    // after a release in the air, since OnReleaseMove leaves the material alone.
    if (!m_activeMoveInput) {
        if (!m_forceGrouned && !m_pushed) FreezeX();
        m_collider->SetMaterial(m_friction1);
    }
    if (!wasGrounded) groundEvent.Raise();
}

// Sweeps the whole collider box down from where it is, so the hit distance is the gap under the
// feet, and a hero with one edge over a ledge still finds ground.
std::optional<CastHit> CharacterController2D::CastDown(float distance) const {
    const Rect bounds = m_collider->Bounds();
    return Physics::BoxCast(bounds.Center(), bounds.Size(), {0, -1}, distance, m_groundLayer);
}

bool CharacterController2D::CastGround() {
    const auto hit = CastDown(kGroundReach);
    if (!hit) return false;

    m_groundTag = hit->collider->Tag();
    // A challenge has no checkpoints: the hero comes back where it last stood on plain ground.
    if (MainModel::modePlaying == ModeType::Challenge && m_groundTag == GameConstant::TAG_GROUND &&
        !hit->collider->Owner().IsWithin(Owner())) {
        // Stored anew on each such step, so the point follows the hero. A hit at (3, 2) is saved
        // as (3, 2.5).
        GameController::SavePoint(hit->point + kSavePointLift);
    }
    return true;
}

void CharacterController2D::Move() {
    const std::string_view ahead = ProbeFront();
    const bool pushesBox = ahead == GameConstant::TAG_OBJECT_BOX;
    m_isWalled = ahead == GameConstant::TAG_GROUND || ahead == GameConstant::TAG_WALL;

    const float speed = m_maxVelocity * static_cast<float>(MoveSign()) * (pushesBox ? kPushShare : 1);
    // The vertical speed is carried over so that gravity and jumps go on. The bonus is spent here
    // and must be added again for each further step.
    Body().SetVelocity(Vec2{speed, Body().Velocity().y} + m_bonusVelocity);
    m_bonusVelocity = {};
    m_animator->SetBool(StateParam::IS_PUSH, pushesBox || (m_isWalled && m_groundTag == GameConstant::TAG_OBJECT_BOX));
}

std::string_view CharacterController2D::ProbeFront() const {
    if (!m_isGrounded || m_moveInputValue == EDirection::None) return {};
    const Rect bounds = m_collider->Bounds();
    // Reaches just past the collider's side: for a collider 1 wide the ray is 0.6 long, with 0.1
    // of it outside.
    const auto hit = Physics::Raycast(bounds.Center() + Vec2{0, kProbeHeight}, {MoveSign(), 0},
                                      bounds.Size().x / 2 + kProbeReach, m_groundLayer);
    return hit ? hit->collider->Tag() : std::string_view{};
}

void CharacterController2D::OnMove(EDirection direction) {
    if (m_stop || !m_activeMove) return;
    m_moveInputValue = direction;
    faceChangeEvent.Raise(direction);
    if (m_activeMoveInput) return;
    m_activeMoveInput = true;
    Body().SetFreezeX(false);
    m_collider->SetMaterial(m_friction0);
}

void CharacterController2D::OnReleaseMove() {
    // The event repeats on each frame without a direction. Without this check FreezeX would run
    // each time and undo the unfreezing done by AddForce.
    if (!m_activeMoveInput) return;
    m_activeMoveInput = false;
    m_moveInputValue = EDirection::None;
    Body().SetVelocityX(0);
    FreezeX();
}

void CharacterController2D::OnJump(bool active) {
    // A held jump raises the event again and again, and the ground cast may still reach the floor
    // just after take-off; m_lockJump keeps that from becoming a second jump.
    if (!active || m_stop || !m_isGrounded || m_lockJump) return;
    // Otherwise the next CheckGround would count the hero as grounded in mid-jump.
    m_forceGrouned = false;
    m_lockJump = true;
    TakeOff({Body().Velocity().x, m_maxForceVelocityY});
    Start(ILockJump());
}

void CharacterController2D::TakeOff(Vec2 velocity) {
    m_isGrounded = false;
    m_lastY = Position().y;
    m_animator->SetTrigger(StateParam::JUMP);
    Body().SetVelocity(velocity);
    jumpEvent.Raise();
}

Routine CharacterController2D::ILockJump() {
    co_await Seconds(kJumpLockTime);
    m_lockJump = false;
    // A jump from a standstill leaves the body frozen in x. This frees it and drops a freeze still
    // waiting for the landing; CheckGround asks for a new one then.
    UnFreezeX();
}

void CharacterController2D::OnStop() {
    m_stop = true;
    m_moveInputValue = EDirection::None;
    Body().SetVelocityX(0);
}

void CharacterController2D::OnResume() {
    m_stop = false;
    m_lockJump = false;
    UnLockInput();
}

void CharacterController2D::OnFinish(Vec2 startFinishPoint, Vec2 /*finishPoint*/) {
    m_animator->SetTrigger(StateParam::IS_FINISH);
    LockMove();
    LockInput();
    Start(IFinishRun(startFinishPoint.x));
}

Routine CharacterController2D::IFinishRun(float goalX) {
    // The lock is awaited as well, since a hero that has just jumped can still count as grounded.
    co_await Until([this] { return m_isGrounded && !m_lockJump; });
    // Grounded only means within reach of the ground, and from here on nothing would pull the body down.
    if (const auto ground = CastDown(kSettleReach)) Owner().Translate({0, -ground->distance});
    DisablePlayerCollision();
    Body().SetVelocity({});
    co_await Seconds(kFinishPause);

    const Vec2 from = Position();
    faceChangeEvent.Raise(from.x < goalX ? EDirection::Right : EDirection::Left);
    Owner().Require<Player>().PlayRunAnim();
    // LockMove has cleared the direction, so Move adds no run speed to the tween. A goal 6 units
    // away takes 6 / 4 = 1.5 seconds.
    tween::Move(this, {goalX, from.y}, std::abs(goalX - from.x) / kFinishSpeed).Linear().OnComplete(this, [this] {
        OnStop();
        finishEvent.Raise();
    });
}

void CharacterController2D::AddSpringForce(Vec2 force) {
    // The lock routine of an earlier jump would otherwise end the new lock too soon. A waiting
    // freeze is dropped with it.
    StopAllRoutines();
    m_lockJump = true;  // A held jump must not replace the launch.
    if (force.y > 0) m_isGrounded = false;
    m_lastY = Position().y;
    Body().SetVelocityY(0);
    Body().AddForce(force);
    jumpEvent.Raise();
    Start(ILockJump());
}

void CharacterController2D::AddForce(Vec2 force) {
    m_pushed = true;
    Body().AddForce(force);
    UnFreezeX();
}

void CharacterController2D::FakeMove(int move) {
    m_activeMoveInput = true;
    m_moveInputValue = static_cast<EDirection>(move);
    m_collider->SetMaterial(m_friction0);
    if (move != 0) faceChangeEvent.Raise(m_moveInputValue);
}

void CharacterController2D::FakeJump() {
    if (m_isGrounded) TakeOff(kFakeJumpVelocity);
}

// m_activeMoveInput stays as it was, so a body driven by FakeMove comes to rest without being
// frozen in x.
void CharacterController2D::ClearInputMove() {
    m_moveInputValue = EDirection::None;
    m_collider->SetMaterial(m_friction1);
}

void CharacterController2D::LockMove() {
    m_moveInputValue = EDirection::None;
    m_activeMove = false;
}

// releaseMove stays connected, so letting go of a direction still ends the run while input is
// locked.
void CharacterController2D::LockInput() {
    Unlisten(InputController::leftAction);
    Unlisten(InputController::rightAction);
    LockJump();
}

void CharacterController2D::UnLockInput() {
    // Disconnecting first keeps one listener per event when this runs repeatedly, as it does from
    // OnCreate and OnResume.
    LockInput();
    Listen(InputController::leftAction, &CharacterController2D::OnMoveLeft);
    Listen(InputController::rightAction, &CharacterController2D::OnMoveRight);
    UnLockJump();
}

void CharacterController2D::LockJump() {
    Unlisten(InputController::jumpAction);
}

void CharacterController2D::UnLockJump() {
    LockJump();
    Listen(InputController::jumpAction, &CharacterController2D::OnJump);
}

void CharacterController2D::FreezeX() {
    if (m_activeLockX) Restart(m_timerLockX, IFreezeX());
}

Routine CharacterController2D::IFreezeX() {
    co_await Until([this] { return m_isGrounded; });
    if (!m_activeMoveInput) Body().SetFreezeX(true);
}

void CharacterController2D::UnFreezeX() {
    // A freeze still waiting for the ground would otherwise take hold after this call.
    m_timerLockX.Stop();
    Body().SetFreezeX(false);
}

void CharacterController2D::ActiveLockX(bool active) {
    m_activeLockX = active;
    if (!active) UnFreezeX();
}

Collider& CharacterController2D::GetColidder() const {
    return *m_collider;
}

void CharacterController2D::ClearInterpolation() {
    Body().SetInterpolated(false);
}

void CharacterController2D::ResetState() {
    Body().SetInterpolated(true);
}

void CharacterController2D::ActivePhysic(bool active) {
    // A hero that died falling must not come back at that speed.
    if (!active) Body().SetVelocity({});
    Body().SetSimulated(active);
}

void CharacterController2D::DisablePlayerCollision() {
    // Kinematic comes first, because a dynamic body without its collider would drop through the
    // floor. ActiveBodyDynamic restores the body type but not the collider.
    ActiveBodyKinematic();
    m_collider->SetEnabled(false);
}

void CharacterController2D::ActiveBodyKinematic() {
    Body().SetBodyType(BodyType::Kinematic);
}

void CharacterController2D::ActiveBodyDynamic() {
    Body().SetBodyType(BodyType::Dynamic);
}

}  // namespace stone
