/*
 * Repeats three leaps and a stun, moving the boss by tween. WaitingJump idles, leaps and then
 * calls OnJumpComplete for the landing effects. Since a leap under way is finished even after a
 * stop, isStop is tested again after the landing.
 */
#include "bosses/families/jumping_boss.h"

#include <algorithm>

namespace stone {
namespace {

constexpr std::string_view ANIM_JUMP = "attack_3_1";
constexpr std::string_view ANIM_HIT = "hit";

constexpr float kOpeningTime = 2;
constexpr float kPauseTime = 0.5f;
constexpr int kLeaps = 3;
constexpr float kLeapReach = 5;
constexpr float kLeapHeight = 5;
constexpr float kLeapTime = 1;
constexpr float kTurnMargin = 0.2f;

}  // namespace

void JumpingBoss::OnCreate() {
    Boss::OnCreate();
    m_animHurt = ANIM_HIT;
    m_baseY = Position().y;
}

void JumpingBoss::OnUpdate() {
    if (!isDead() && m_state != State::Stun) FaceHero(kTurnMargin);
}

void JumpingBoss::OnHit() {
    // A flinch in mid-leap would replace the jump animation.
    if (m_state != State::Jump) Flinch();
}

Routine JumpingBoss::StartBoss() {
    Rest(animIdle);
    co_await Seconds(kOpeningTime);
    for (;;) {
        for (int leap = 0; leap < kLeaps; ++leap) {
            co_await WaitingJump();
            // A stopped leap still lands, and leads nowhere.
            if (isStop()) co_return;
        }
        co_await StartStun();
    }
}

Routine JumpingBoss::WaitingJump() {
    m_state = State::Idle;
    Rest(animIdle);
    co_await Seconds(kPauseTime);

    m_state = State::Jump;
    PlayHere("boss_jump");
    spine->Play(ANIM_JUMP);
    GameController::ShakeCamera();
    // The aim is fixed at take-off and limited to 5 either way: from x = 10, a hero at 18 draws a
    // leap to 15, one at 12 a leap to 12.
    const float x = std::clamp(HeroPosition().x, Position().x - kLeapReach, Position().x + kLeapReach);
    // Landing at the height stored in OnCreate keeps the leaps from drifting up or down.
    co_await tween::Jump(this, {x, m_baseY}, kLeapHeight, 1, kLeapTime);
    OnJumpComplete();
}

void JumpingBoss::OnJumpComplete() {
    m_state = State::Idle;
    if (isStop()) return;
    PlayHere("boss_landing");
    GameController::ShakeCamera();
}

Routine JumpingBoss::StartStun() {
    if (isStop()) co_return;
    m_state = State::Stun;
    co_await IStunned(timeStun);
}

}  // namespace stone
