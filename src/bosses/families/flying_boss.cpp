/*
 * Holds the facing, body switching and landing steps that a flying boss builds its attacks from.
 * Derived routines set m_state, and OnUpdate reads it to choose between facing the hero and facing
 * along the flight. TakeOff must come before a tweened flight and IDrop after it, since they
 * switch the body between kinematic and dynamic.
 */
#include "bosses/families/flying_boss.h"

#include "bosses/attacks/bomb_bursts.h"
#include "bosses/attacks/ground_waves.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

constexpr std::string_view ANIM_IDLE = "idle";

constexpr float kOpeningTime = 2;
constexpr float kTurnMargin = 1;
constexpr float kGroundReach = 0.3f;

}  // namespace

void FlyingBoss::Describe(Schema<FlyingBoss>& schema) {
    schema.Extends<Boss>();
    schema.Field("m_moveSpeed", &FlyingBoss::m_moveSpeed).Positive();
    schema.Field("m_timeStun", &FlyingBoss::m_timeStun);
    schema.Field("m_flyY", &FlyingBoss::m_flyY);
    schema.Field("m_bulletDamage", &FlyingBoss::m_bulletDamage);
    schema.Field("m_bombs", &FlyingBoss::m_bombs).Required();
    schema.Field("m_waves", &FlyingBoss::m_waves).Required();
    schema.Handler("OnFireTriggerEnter", &FlyingBoss::OnFireTriggerEnter);
}

void FlyingBoss::OnCreate() {
    Boss::OnCreate();
    m_ignoreHit = false;
    m_death = {.effectAtOnce = true, .showsCoins = true};
}

void FlyingBoss::OnUpdate() {
    if (isDead() || m_state == State::Stun) return;
    const Vec2 position = Position();
    // In flight only movement in x turns the boss, so a climb straight up keeps its facing.
    if (m_state != State::Fly) {
        FaceHero(kTurnMargin);
    } else if (!Approximately(position.x, m_lastPos.x)) {
        Face(position.x > m_lastPos.x ? kRight : kLeft);
    }
    m_lastPos = position;
}

void FlyingBoss::OnCollisionStay(const Collision& collision) {
    if (m_rigidbody->GetBodyType() == BodyType::Dynamic) SlideOffHero(collision);
}

void FlyingBoss::OnHalt() {
    m_state = State::Idle;
    // A boss that dies in flight keeps its kinematic body; one that is merely stopped falls.
    if (isDead()) return;
    m_rigidbody->SetBodyType(BodyType::Dynamic);
    m_rigidbody->SetVelocityX(0);
}

Routine FlyingBoss::IOpening() {
    Rest(animIdle);
    co_await Seconds(kOpeningTime);
}

Routine FlyingBoss::IDrop() {
    m_rigidbody->SetBodyType(BodyType::Dynamic);
    // Undoes the time scale that an earlier animation may have left on the figure, as
    // Dragon::PlayAt does.
    spine->timeScale = 1;
    while (!IsGrounded(kGroundReach)) co_await NextFrame();
}

Routine FlyingBoss::ILandForFire(int facing) {
    // The last step of the flight must not turn it back to the wall.
    m_lastPos = Position();
    Face(facing);
    co_await IDrop();
    m_state = State::Fire;
    m_bombs->Halt();
    Rest(ANIM_IDLE);
    co_await m_waves->IShowTrail();
}

void FlyingBoss::TakeOff() const {
    m_rigidbody->SetBodyType(BodyType::Kinematic);
    // Speed left from the ground must not add to the movement of the tween.
    m_rigidbody->SetVelocity({});
}

Vec2 FlyingBoss::PointByWall(int side, float height) const {
    const Vec2 direction{side, 0};
    const auto wall = FindWall(Position() + Vec2{0, height}, direction);
    // Subtracting along the direction keeps the gap on the inner side: a wall at 12 on the right
    // gives 8, one at -12 on the left gives -8.
    return wall ? *wall - direction * kWallGap : Vec2{};
}

}  // namespace stone
