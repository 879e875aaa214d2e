/*
 * Samples where the hero stands on the ground and strikes at the oldest sample that is still
 * remembered. OnUpdate fills and trims the queue each frame, while StartBoss alternates Attack and
 * StartStun. The two meet in EffectAttack, which reads the front of the queue when a hand is due.
 */
#include "bosses/families/delayed_hand_boss.h"

#include "bosses/attacks/ground_hands.h"
#include "core/sound_manager.h"
#include "engine/base/time.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player.h"

namespace stone {
namespace {

constexpr float kWindUpTime = 2.5f;
constexpr float kHandDelay = 0.1f;
constexpr float kMemoryTime = 1;

}  // namespace

void DelayedHandBoss::OnUpdate() {
    if (isStop() || !player) return;
    CheckExpirePlayerPos();
    if (!player->isDead() && player->controller().isGrounded()) {
        m_playerPos.push_back({player->Position(), Time::Now()});
    }
}

// The last sample is kept however old it is, so a hero who stays in the air can still be struck
// at. With samples at 3.0 and 3.5 and the time at 4.2, the first goes (1.2 > 1) and the second
// stays.
void DelayedHandBoss::CheckExpirePlayerPos() {
    while (m_playerPos.size() > 1 && Time::Now() - m_playerPos.front().time > kMemoryTime) m_playerPos.pop_front();
}

void DelayedHandBoss::OnHit() {
    if (m_state != State::Attack && !isStop()) Flinch();
}

Routine DelayedHandBoss::StartBoss() {
    co_await IOpening();
    for (;;) {
        co_await Attack();
        co_await StartStun();
    }
}

Routine DelayedHandBoss::Attack() {
    m_state = State::Attack;
    for (const std::string_view strike : {ANIM_ATTACK_1, ANIM_ATTACK_3, ANIM_ATTACK_2}) {
        spine->Play(strike);
        co_await Seconds(kWindUpTime);
        SoundManager::PlaySound("boss_landing");
        GameController::ShakeCamera();
        Start(EffectAttack());
        // Waits out the rest of the strike: an animation of 3 s leaves 0.5 s after the wind-up.
        co_await Seconds(spine->Length(strike) - kWindUpTime);
    }
}

Routine DelayedHandBoss::EffectAttack() {
    co_await Seconds(kHandDelay);
    // Before the hero has first stood on the ground there is no place for the hand.
    if (!m_playerPos.empty()) m_hands->Erupt(m_playerPos.front().pos);
}

Routine DelayedHandBoss::StartStun() {
    m_state = State::Stun;
    co_await IStunned(timeStun);
}

}  // namespace stone
