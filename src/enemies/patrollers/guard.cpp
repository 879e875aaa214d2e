/*
 * Holds the chase and attack state that the guards build on. `OnUpdate` patrols in `State::Idle`,
 * `Move` turns a sighting into a run, and `BeginAttack` halts the body and plays the attack on a
 * track above the standing pose. Derived classes call these from their own triggers and come back
 * through `Idle`, which picks the walking or standing pose again. Death goes through `Fall` first
 * and `IDead` after it.
 */
#include "enemies/patrollers/guard.h"

#include "core/effects/hurt_flash_effect.h"
#include "engine/animation/figure.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

void Guard::Describe(Schema<Guard>& schema) {
    schema.Extends<Patroller>();
    schema.Field("m_rangeFollow", &Guard::m_rangeFollow).Positive();
    schema.Field("m_rangeAttack", &Guard::m_rangeAttack).Positive();
    schema.Field("m_boxFollow", &Guard::m_boxFollow).Required();
    schema.Field("m_boxAttack", &Guard::m_boxAttack).Required();
}

void Guard::OnAuthor() {
    // `LayOut` takes the body's width from this collider, so it is checked before either box is
    // sized.
    if (!m_body || !m_body->Get<Collider>()) Refuse("m_body must hold a collider");
    UpdateFollow();
    UpdateAttack();
}

// Dividing by the scale brings the world width of the body into the box's local units. With a
// range of 5 and a body 1 wide, the offset is (5 - 1) / 2 = 2, so the box spans -0.5 to 4.5 and
// starts at the body's rear edge.
void Guard::LayOut(BoxCollider& box, float range) const {
    const float bodyWidth = m_body->Require<Collider>().Bounds().Size().x / std::abs(Owner().Scale().x);
    box.SetSize({range, box.Size().y});
    box.SetOffset({(range - bodyWidth) / 2, box.Offset().y});
}

void Guard::OnStart() {
    Listen(spine->completeEvent, [this](const TrackEntry& entry) {
        if (entry.Track() == kAttackTrack) spine->Clear(kAttackTrack);
        if (entry.Name() != "hit") return;
        Idle();
        m_recovering = true;
    });
    // One that grows in beside the hero is at it before it starts.
    if (m_state != State::Idle) return;
    // `Idle` returns early when the state is already `Idle`, so the state is moved off it first to
    // get the opening pose played.
    m_state = State::Run;
    Idle();
}

void Guard::OnUpdate() {
    if (m_state == State::Idle && !m_recovering && CanPatrol()) Patrol();
}

// The exchange makes repeated calls harmless to the animation: a guard that is idle already keeps
// its loop instead of starting it anew. A dead one keeps its state as well.
void Guard::Idle() {
    if (isDead() || std::exchange(m_state, State::Idle) == State::Idle) return;
    if (m_rangeMoveAuto != 0) {
        Stride("walk");
    } else {
        Stand();
    }
}

void Guard::Turn(int direction) {
    if (isDead()) return;
    m_direction = direction;
    Face(direction);
}

// During an attack this still turns the guard but leaves its velocity alone. The chase animation
// starts on the change from `Idle` to `Run`, so calls on successive physics steps do not restart
// it.
void Guard::Move(int direction) {
    Turn(direction);
    if (isDead() || m_state == State::Attack) return;
    m_rigidbody->SetVelocityX(m_moveSpeed * static_cast<float>(direction));
    if (std::exchange(m_state, State::Run) == State::Idle) Stride(ChaseAnimation());
}

TrackEntry Guard::BeginAttack(std::string_view animation) {
    m_state = State::Attack;
    Face(m_direction);
    Stand();
    return spine->Play(animation, kOnce, kAttackTrack);
}

void Guard::Disarm() {
    StopAllRoutines();
    m_rigidbody->SetSimulated(false);
    Patroller::Disarm();
}

// `Disarm` stops all routines, so the death routine has to be started after this returns.
void Guard::Fall() {
    ObjectBase::Dead();
    PayCoins();
    Disarm();
    PlaySound("ball-hurt-enemi");
    spine->Clear(kAttackTrack);
}

Routine Guard::IDead(std::string_view animation, float fadeTime) {
    co_await spine->Play(animation);
    if (auto* flash = spine->Get<HurtFlashEffect>()) flash->Fade(fadeTime);
    tween::Fade(*spine, 0, fadeTime).Ease(Ease::InCubic);
    Destroy(this, fadeTime);
}

}  // namespace stone
