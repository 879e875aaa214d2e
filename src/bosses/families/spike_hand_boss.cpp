/*
 * Cycles through two attacks and a stun; the second attack sends hands out of the ground under the
 * hero. Their height comes from WaitingPlayerGround, which the concrete bosses start separately
 * and which must finish before the first eruption for m_groundY to hold the measured floor.
 */
#include "bosses/families/spike_hand_boss.h"

#include "bosses/attacks/ground_hands.h"
#include "core/sound_manager.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player.h"

namespace stone {
namespace {

constexpr float kHandDelay = 0.8f;
constexpr float kChallengeLift = 0.25f;

}  // namespace

void SpikeHandBoss::OnUpdate() {
    if (!isStop() && m_state == State::Idle) FaceHero(0);
}

void SpikeHandBoss::OnHit() {
    if (m_state != State::Attack) Flinch();
}

Routine SpikeHandBoss::WaitingPlayerGround(float lift) {
    while (player && !player->controller().isGrounded()) co_await NextFrame();
    // If the hero is gone, m_groundY keeps its former value. A hero standing at y = 2 with a lift
    // of 0.25 gives 2.25.
    if (player) m_groundY = player->Position().y + lift;
}

Routine SpikeHandBoss::StartBoss() {
    co_await IOpening();
    m_state = State::Attack;
    for (;;) {
        co_await Attack1();
        co_await Attack2();
        co_await IStunned(timeStun);
    }
}

Routine SpikeHandBoss::Attack1() {
    SoundManager::PlaySound("boss_spike");
    co_await spine->Play(ANIM_ATTACK_1);
    co_await spine->Play(ANIM_ATTACK_3);
}

Routine SpikeHandBoss::Attack2() {
    // Started rather than awaited, so the delay runs alongside the animation.
    Start(EffectAttack2());
    co_await spine->Play(ANIM_ATTACK_2);
}

Routine SpikeHandBoss::EffectAttack2() {
    co_await Seconds(kHandDelay);
    SoundManager::PlaySound("boss_landing");
    GameController::ShakeCamera();
    // x is read at the eruption, after the delay, but y is the stored floor, so a jumping hero
    // does not raise the hands.
    m_hands->Erupt({HeroPosition().x, m_groundY});
}

void ObjectBoss2::OnStart() {
    ObjectBoss::OnStart();
    Start(WaitingPlayerGround(0));
}

Routine ObjectBossChallenge2::StartBoss() {
    Start(WaitingPlayerGround(kChallengeLift));
    co_await SpikeHandBoss::StartBoss();
}

}  // namespace stone
