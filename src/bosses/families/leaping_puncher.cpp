/*
 * Drives a cycle of leap, run, punch and stun. The base class runs the cycle and leaves the leap
 * itself and the arming of the hand to its two final classes. Each Jump calls Warning to fix the
 * landing place and create the marker, and ends with OnJumpComplete. The marker in m_warning is
 * shared by these steps and by the clean-up in OnHalt and OnDestroy.
 */
#include "bosses/families/leaping_puncher.h"

#include "engine/animation/followers.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

constexpr std::string_view ANIM_RUN = "run";
constexpr std::string_view ANIM_PUNCH = "at_punch2";

constexpr float kOpeningTime = 2;
constexpr float kPauseBeforeLeap = 0.5f;
constexpr float kPauseBeforeRun = 1;
constexpr float kPunchDistance = 2;
constexpr float kTurnMargin = 0.2f;
constexpr float kHearingDistance = 1;

namespace high_leap {

constexpr std::string_view ANIM_JUMP_STEP_1 = "at2_jump2_loop_layda";
constexpr std::string_view ANIM_JUMP_STEP_2 = "at2_jump3";
constexpr std::string_view ANIM_JUMP_STEP_3 = "at1_jump4";
constexpr std::string_view ANIM_JUMP_STEP_4 = "at2_jump5";
constexpr std::string_view ANIM_JUMP_STEP_5 = "at2_jump6";

constexpr float kHeight = 30;
constexpr float kTime = 3;
constexpr float kWarningHeight = 8;
// From the end of the take-off animation
constexpr float kWarningDelay = 0.5f;
constexpr float kDiveDelay = 1.5f;

}  // namespace high_leap

namespace low_leap {

constexpr std::string_view ANIM_JUMP_STEP_1 = "at2_jump1";
constexpr std::string_view ANIM_JUMP_STEP_2 = "at2_jump2";
constexpr std::string_view ANIM_JUMP_STEP_3 = "at2_jump3";

constexpr float kHeight = 8;
constexpr float kAnimationSpeed = 0.7f;
constexpr float kTimePerLength = 1.7f;
constexpr float kWarningHeight = 4;

}  // namespace low_leap
}  // namespace

void LeapingPuncher::Describe(Schema<LeapingPuncher>& schema) {
    schema.Extends<Boss>();
    schema.Field("m_trailLeft", &LeapingPuncher::m_trailLeft).Required();
    schema.Field("m_trailRight", &LeapingPuncher::m_trailRight).Required();
    schema.Field("m_objectWarning", &LeapingPuncher::m_objectWarning).Required();
}

void LeapingPuncher::OnCreate() {
    Boss::OnCreate();
    m_baseY = Position().y;
}

void LeapingPuncher::Init() {
    spine->SetActive(false);
    SetTouchable(false);
}

void LeapingPuncher::OnUpdate() {
    // Run and Attack are left out, so the boss keeps its direction when the hero slips past it
    // during the run or the punch.
    if (!isDead() && (m_state == State::Idle || m_state == State::Jump)) FaceHero(kTurnMargin);
}

void LeapingPuncher::OnHit() {
    if (m_ignoreHit && m_state != State::Jump) Restart(m_flinch, IHurt());
}

void LeapingPuncher::OnDestroy() {
    // A marker that a death in mid-leap has left goes with the boss, once its death has been shown.
    Destroy(m_warning);
}

void LeapingPuncher::OnHalt() {
    m_state = State::Idle;
    m_closingIn = false;
    if (!isDead()) Destroy(m_warning);
    // A halt can cut Punch off before it disarms the hand itself.
    ArmHand(false);
}

Routine LeapingPuncher::StartBoss() {
    m_state = State::Idle;
    // Not looped: the figure settles into its last pose for the rest of the opening.
    spine->Play(animIdle);
    co_await Seconds(kOpeningTime);
    for (;;) {
        co_await WaitingJump();
        co_await RunToPlayer();
        // Cleared before the stop is tested, so that MustLand no longer holds once the routine
        // ends here.
        m_closingIn = false;
        if (isStop()) co_return;
        co_await Punch();
        co_await StartStun();
    }
}

Routine LeapingPuncher::WaitingJump() {
    m_state = State::Idle;
    Rest(animIdle);
    co_await Seconds(kPauseBeforeLeap);
    m_state = State::Jump;
    m_closingIn = true;
    PlayHere("boss_jump", kHearingDistance);
    co_await Jump();
}

// The place is fixed at the call and does not follow the hero. With the hero at x = 6, a floor at
// 1 and a height of 8, the boss lands at (6, 1) and the marker hangs at (6, 9). The marker is put
// under the parent of the boss's owner, so the leap does not carry it along.
Vec2 LeapingPuncher::Warning(float height) {
    const Vec2 landing{HeroPosition().x, m_baseY};
    m_warning = Clone(m_objectWarning, Owner().Parent(), landing + Vec2{0, height});
    return landing;
}

Routine LeapingPuncher::OnJumpComplete(std::string_view landing) {
    Destroy(m_warning);
    m_trailLeft->SetActive(true);
    m_trailRight->SetActive(true);
    PlayHere("boss_landing", kHearingDistance);
    GameController::ShakeCamera();
    co_await spine->Play(landing);
}

Routine LeapingPuncher::RunToPlayer() {
    m_state = State::Idle;
    Rest(animIdle);
    co_await Seconds(kPauseBeforeRun);

    m_state = State::Run;
    const float gap = HeroPosition().x - Position().x;
    // Stops 2 short of the hero: from 4 towards 10 the gap is 6, so it runs 4 to x = 8, in about
    // 1.3 s at speed 3. A hero nearer than 2 is punched from where the boss stands.
    const float distance = std::abs(gap) - kPunchDistance;
    if (distance < 0) co_return;
    spine->Play(ANIM_RUN, kLoop);
    co_await tween::MoveX(this, Position().x + Sign(gap) * distance, distance / m_speed).Linear();
}

Routine LeapingPuncher::Punch() {
    m_state = State::Attack;
    ArmHand(true);
    co_await spine->Play(ANIM_PUNCH);
    ArmHand(false);
}

Routine LeapingPuncher::StartStun() {
    m_state = State::Stun;
    co_await IStunned(timeStun);
}

void ObjectBoss4::Describe(Schema<ObjectBoss4>& schema) {
    schema.Extends<ObjectBoss>();
    schema.Field("m_handCollider", &ObjectBoss4::m_handCollider).Required();
}

Routine ObjectBoss4::Jump() {
    using namespace high_leap;
    co_await spine->Play(ANIM_JUMP_STEP_1);
    co_await spine->Play(ANIM_JUMP_STEP_2);
    // Taken after both crouch animations, so the leap goes to where the hero is at the moment of
    // take-off.
    const Vec2 landing = Warning(kWarningHeight);
    // OnAir runs beside the tween and changes the animations while the tween moves the boss.
    Start(OnAir());
    GameController::ShakeCamera();
    co_await tween::Jump(this, landing, kHeight, 1, kTime);
    co_await OnJumpComplete(ANIM_JUMP_STEP_5);
}

Routine ObjectBoss4::OnAir() {
    using namespace high_leap;
    co_await spine->Play(ANIM_JUMP_STEP_3);
    co_await Seconds(kWarningDelay);
    m_warning->SetActive(true);
    // Both delays count from the end of the step 3 animation, so 1 s is left here. If that
    // animation takes 0.5 s, the marker shows at 1 s, the dive pose starts at 2 s and the landing
    // comes at 3 s.
    co_await Seconds(kDiveDelay - kWarningDelay);
    spine->Play(ANIM_JUMP_STEP_4);
}

void ObjectBoss4::ArmHand(bool armed) {
    m_handCollider->SetEnabled(armed);
}

void ObjectBossChallenge4::Describe(Schema<ObjectBossChallenge4>& schema) {
    schema.Extends<ObjectBossChallenge>();
    // ObjectBoss4 does not list the run speed in its own schema; here it can be set, and must be
    // positive because RunToPlayer divides by it.
    schema.Field("m_speed", &ObjectBossChallenge4::m_speed).Positive();
    schema.Field("m_boundingBoxHand", &ObjectBossChallenge4::m_boundingBoxHand).Required();
}

Routine ObjectBossChallenge4::Jump() {
    using namespace low_leap;
    // Taken before the crouch, so the hero has the whole crouch animation to leave the marked
    // place.
    const Vec2 landing = Warning(kWarningHeight);
    m_warning->SetActive(true);
    co_await spine->Play(ANIM_JUMP_STEP_1);
    Destroy(m_warning);

    // The flight time follows the animation: a length of 1 s gives a flight of 1.7 s, so a changed
    // animation also changes how long the leap lasts.
    const float time = spine->Play(ANIM_JUMP_STEP_2).Speed(kAnimationSpeed).Length() * kTimePerLength;
    GameController::ShakeCamera();
    co_await tween::Jump(this, landing, kHeight, 1, time);
    co_await OnJumpComplete(ANIM_JUMP_STEP_3);
}

void ObjectBossChallenge4::ArmHand(bool armed) {
    m_boundingBoxHand->SetEnabled(armed);
}

}  // namespace stone
