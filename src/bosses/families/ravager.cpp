/*
 * Runs the attack cycles of two bull bosses as coroutines that share one set of moves: a hop, a
 * run, a horn strike and a stun. A StartBoss loop awaits the moves in turn, and each move sets
 * m_state. Trigger handlers work between frames and set flags such as m_gored, which the running
 * loops read to know when to end. One boss chooses its moves by remaining health and by whether
 * the hero is near; the challenge one repeats a fixed cycle.
 */
#include "bosses/families/ravager.h"

#include <algorithm>

#include "bosses/attacks/ground_waves.h"
#include "core/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"

namespace stone {
namespace {

constexpr std::string_view ANIM_CHARGING = "charging_start";
constexpr std::string_view ANIM_CHARGING_STUN = "charging_stun_loop";
constexpr std::string_view ANIM_ATTACK_HORN = "Red_Bull_1";
constexpr std::string_view ANIM_JUMP = "jump_2_loop";
constexpr std::string_view ANIM_STUN = "Red_Bull_2_stun_loop";
constexpr std::string_view ANIM_HIT = "hit";
constexpr std::string_view ANIM_RUN = "run";

constexpr float kOpeningTime = 2;
constexpr float kTurnMargin = 0.2f;
constexpr float kWallReach = 0.1f;
constexpr float kPauseBeforeRun = 1;

constexpr float kChargeRatio = 1.5f;
constexpr float kLastChargeRatio = 2;
constexpr float kPauseBeforeGore = 0.5f;
constexpr float kPauseBeforeJump = 0.75f;

constexpr int kTwinJumps = 3;
constexpr float kTwinPauseBeforeJump = 0.5f;

}  // namespace

void Ravager::Describe(Schema<Ravager>& schema) {
    schema.Extends<Boss>();
    schema.Field("m_jumpDistance", &Ravager::m_jumpDistance);
    schema.Field("m_moveSpeed", &Ravager::m_moveSpeed).Positive();
    schema.Handler("OnHeadTriggerEnter", &Ravager::OnHeadTriggerEnter);
    schema.Handler("OnHeadTriggerExit", &Ravager::OnHeadTriggerExit);
}

void Ravager::OnCreate() {
    Boss::OnCreate();
    m_ignoreHit = false;
    m_animHurt = ANIM_HIT;
    m_death = {.animation = {}, .showsCoins = true};
}

// The hurt animation replaces the loop that was playing, so the loop for the current state is put
// back afterwards. A hit during a stun ends in ANIM_STUN, even when the stun began with
// ANIM_CHARGING_STUN.
Routine Ravager::IHurt() {
    co_await Boss::IHurt();
    if (m_state == State::Stun && spine->Playing().Name() != ANIM_STUN) Rest(ANIM_STUN);
    if (m_state == State::Idle) Rest(animIdle);
}

Routine Ravager::IIdle(float seconds) {
    m_state = State::Idle;
    Rest(animIdle);
    co_await Seconds(seconds);
}

Routine Ravager::WaitingJump(float pause) {
    co_await IIdle(pause);
    m_state = State::Jump;
    PlayHere("boss_jump");
    GameController::ShakeCamera();
    const float from = Position().x;
    // The landing point is fixed at take-off, so a hero who moves on can escape it. With a reach
    // of 5, a bull at x = 10 and a hero at 18, the hop ends at 15; with the hero at 12 it ends at
    // 12. The reach must not be negative, since std::clamp needs ordered bounds.
    const float to = std::clamp(HeroPosition().x, from - m_jumpDistance, from + m_jumpDistance);
    const auto move = [this](float x) {
        FaceHero(kTurnMargin);
        m_rigidbody->MovePosition({x, m_rigidbody->Position().y});
    };
    // The slide lasts exactly as long as the jump animation, so a longer clip gives a slower hop
    // over the same distance.
    co_await tween::Value(*this, from, to, spine->Play(ANIM_JUMP).Length(), move).Linear();

    // Leaving State::Jump comes before the stop check because MustLand() holds a stopped bull in
    // its hop for as long as the state is Jump.
    m_state = State::Idle;
    if (isStop()) co_return;
    PlayHere("boss_landing");
    GameController::ShakeCamera();
}

Routine Ravager::IStun(float seconds, std::string_view animation) {
    if (isStop()) co_return;
    m_state = State::Stun;
    co_await IStunned(seconds, std::string(animation));
}

Routine Ravager::IHorn() {
    m_state = State::Gore;
    co_await spine->Play(ANIM_ATTACK_HORN).OnEvent("attack", this, &Ravager::OnHornEvent);
}

// Damage depends on the hero being in the head box at the moment of the event, not at the start of
// the swing; a miss only shakes the camera.
void Ravager::OnHornEvent() const {
    m_playerInRange ? GameController::UpdateHealth(-bossDamage) : GameController::ShakeCamera();
}

// The step scales with frame time: at speed 5, ratio 1.5 and a frame of 0.02 s, the bull moves
// 0.15 units.
void Ravager::Advance(float ratio) const {
    m_rigidbody->MovePosition(m_rigidbody->Position() + Vec2{Facing(), 0} * (m_moveSpeed * ratio * Time::Delta()));
}

bool Ravager::IsAgainstWall() const {
    const Rect bounds = m_collider->Bounds();
    const auto wall = FindWall(bounds.Center(), {Facing(), 0});
    // The distance is measured from the collider's centre, so half its width is taken off. A
    // collider 2 units wide counts as against the wall when the wall is less than 1.1 from its
    // centre.
    return wall && Distance(*wall, bounds.Center()) < bounds.Size().x / 2 + kWallReach;
}

void Ravager::OnHeadTriggerEnter(Collider& other) {
    if (isStop()) return;
    m_gored = true;
    if (other.HasTag("Player")) m_playerInRange = true;
    // A collider is listed once however often it enters, so a single exit is enough to remove it.
    if (std::ranges::find(m_targets, &other, &Ref<Collider>::Get) == m_targets.end()) m_targets.emplace_back(other);
}

void Ravager::OnHeadTriggerExit(Collider& other) {
    if (other.HasTag("Player")) m_playerInRange = false;
    // References that have gone empty are dropped here too; otherwise a destroyed collider would
    // keep the list from emptying and m_gored from clearing.
    std::erase_if(m_targets, [&other](const Ref<Collider>& target) { return !target || target.Get() == &other; });
    if (m_targets.empty()) m_gored = false;
}

void ObjectBossRavager::Describe(Schema<ObjectBossRavager>& schema) {
    schema.Extends<ObjectBoss>();
    schema.Field("m_healthPhase2", &ObjectBossRavager::m_healthPhase2);
    schema.Field("m_healthPhase3", &ObjectBossRavager::m_healthPhase3);
    schema.Field("m_timeStun", &ObjectBossRavager::m_timeStun);
    schema.Field("m_timeWeakStun", &ObjectBossRavager::m_timeWeakStun);
    schema.Field("m_waves", &ObjectBossRavager::m_waves).Required();
    schema.Field("m_effectCharging", &ObjectBossRavager::m_effectCharging).Required();
    schema.Field("m_audioHeadUp", &ObjectBossRavager::m_audioHeadUp).Required();
    schema.Handler("OnPlayerDetectTriggerEnter", &ObjectBossRavager::OnPlayerDetectTriggerEnter);
    schema.Handler("OnPlayerDetectTriggerExit", &ObjectBossRavager::OnPlayerDetectTriggerExit);
}

void ObjectBossRavager::OnHalt() {
    Ravager::OnHalt();
    m_effectCharging->Stop();
}

Routine ObjectBossRavager::StartBoss() {
    co_await IIdle(kOpeningTime);
    // The first run is a charge whatever the health; later runs are charges only from phase 2 on.
    for (bool isCharging = true;; isCharging = m_isPhase2()) {
        co_await IStartMoving(isCharging);
        // The phase is read after the run, so damage taken during it already counts. With health
        // 100 and m_healthPhase3 at 0.4, phase 3 begins at 40 or less.
        if (m_isPhase3()) {
            co_await IStartWeakStun();
        } else {
            co_await IStun(m_timeStun, ANIM_CHARGING_STUN);
        }
        // Goring or hopping is settled once, before the loop: a bull that drops into phase 2 while
        // goring keeps goring until the hero leaves. The attack happens at least once, even with
        // nobody near.
        const bool jumps = m_isPhase2();
        do {
            if (jumps) {
                co_await IJumpSeries();
            } else {
                co_await IGore();
            }
        } while (m_playerNearby);
    }
}

Routine ObjectBossRavager::IStartMoving(bool isCharging) {
    const float chargeRatio = m_isPhase3() ? kLastChargeRatio : kChargeRatio;
    const float ratio = isCharging ? chargeRatio : 1;
    m_effectCharging->Play();
    ChangeSpeedSfx(ratio);
    spine->timeScale = ratio;
    co_await IIdle(kPauseBeforeRun);

    m_state = State::Moving;
    Rest(ANIM_CHARGING);
    FaceHero(kTurnMargin);
    // A wall that the boxes already touch does not enter them again.
    while (!m_playerChargeHit && !IsAgainstWall()) {
        Advance(ratio);
        // Tested after the step, so a run that starts with m_gored already set still moves for one
        // frame.
        if (m_gored) break;
        co_await NextFrame();
    }

    GameController::ShakeCamera();
    // Both flags are cleared for the next run. Colliders may still be listed in m_targets, and
    // m_gored then stays false until something enters the head box.
    m_gored = m_playerChargeHit = false;
    m_effectCharging->Stop();
    spine->timeScale = 1;
}

void ObjectBossRavager::ChangeSpeedSfx(float ratio) const {
    for (Object* child : m_effectCharging->Owner().Children()) child->Require<ParticleSystem>().simulationSpeed = ratio;
}

Routine ObjectBossRavager::IStartWeakStun() {
    m_state = State::Stun;
    PlayHere("boss_stunned");
    Rest(ANIM_CHARGING_STUN);
    co_await Seconds(m_timeWeakStun);
}

Routine ObjectBossRavager::IGore() {
    co_await IIdle(kPauseBeforeGore);
    SoundManager::PlaySound(m_audioHeadUp);
    co_await IHorn();
}

Routine ObjectBossRavager::IJumpSeries() {
    // The limit is worked out again before each hop, so a bull that falls into phase 3 during its
    // first hop makes a second one.
    for (int countJump = 0; countJump < (m_isPhase3() ? 2 : 1); ++countJump) {
        co_await WaitingJump(kPauseBeforeJump);
        m_waves->ShowTrail();
    }
}

void ObjectBossRavager::OnBodyTriggerEnter(Collider& other) {
    // Whatever enters the body box ends the charge, not just the hero.
    if (!isStop()) m_playerChargeHit = true;
    Boss::OnBodyTriggerEnter(other);
}

void ObjectBossRavager::OnPlayerDetectTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) m_playerNearby = true;
}

void ObjectBossRavager::OnPlayerDetectTriggerExit(Collider& other) {
    if (other.HasTag("Player")) m_playerNearby = false;
}

Routine ObjectBossRavagerChallenge::StartBoss() {
    co_await IIdle(kOpeningTime);
    for (;;) {
        for (int countJump = 0; countJump < kTwinJumps; ++countJump) co_await WaitingJump(kTwinPauseBeforeJump);
        co_await IStun(timeStun, ANIM_STUN);
        co_await IGore();
        co_await IStun(timeStun, ANIM_STUN);
    }
}

Routine ObjectBossRavagerChallenge::IGore() {
    co_await IIdle(kPauseBeforeRun);
    m_state = State::Gore;
    Rest(ANIM_RUN);
    FaceHero(kTurnMargin);
    // m_gored is not cleared beforehand: if something is already in the head box, the bull gores
    // on the spot. Reaching a wall also ends the run, and the horn strike follows either way.
    while (!m_gored && !IsAgainstWall()) {
        Advance(1);
        co_await NextFrame();
    }
    co_await IHorn();
}

}  // namespace stone
