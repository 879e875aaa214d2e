#include "bosses/families/delayed_hand_boss.h"

#include <algorithm>

#include "bosses/attacks/ground_hands.h"
#include "core/sound_manager.h"
#include "engine/base/time.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player.h"

namespace stone {
namespace {

constexpr std::string_view ANIM_ATTACK_1 = "attack_1";
constexpr std::string_view ANIM_ATTACK_2 = "attack_2";
constexpr std::string_view ANIM_ATTACK_3 = "attack_3";
constexpr std::string_view ANIM_HIT = "hit";

constexpr float kOpeningTime = 2;
constexpr float kWindUpTime = 2.5f;
constexpr float kHandDelay = 0.1f;
constexpr float kMemoryTime = 1;

}  // namespace

void DelayedHandBoss::Describe(Schema<DelayedHandBoss>& schema) {
    schema.Extends<Boss>();
    schema.Field("m_hands", &DelayedHandBoss::m_hands).Required();
    schema.Field("m_warning", &DelayedHandBoss::m_warning).Required();
}

void DelayedHandBoss::OnCreate() {
    Boss::OnCreate();
    m_animHurt = ANIM_HIT;
}

void DelayedHandBoss::OnUpdate() {
    if (isStop() || !player) return;
    CheckExpirePlayerPos();
    if (!player->isDead() && player->controller().isGrounded()) {
        m_playerPos.push_back({player->Position(), Time::Now()});
    }
}

void DelayedHandBoss::CheckExpirePlayerPos() {
    while (m_playerPos.size() > 1 && Time::Now() - m_playerPos.front().time > kMemoryTime) m_playerPos.pop_front();
}

void DelayedHandBoss::OnHit() {
    if (m_state != State::Attack && !isStop()) Flinch();
}

void DelayedHandBoss::OnHalt() {
    m_state = State::Idle;
    m_warning->SetActive(false);
}

Routine DelayedHandBoss::StartBoss() {
    Rest(animIdle);
    co_await Seconds(kOpeningTime);
    for (;;) {
        co_await Attack();
        co_await StartStun();
    }
}

Routine DelayedHandBoss::Attack() {
    m_state = State::Attack;
    for (const std::string_view strike : {ANIM_ATTACK_1, ANIM_ATTACK_3, ANIM_ATTACK_2}) {
        spine->Play(strike);
        Start(IWarn());
        co_await Seconds(kWindUpTime);
        SoundManager::PlaySound("boss_landing");
        GameController::ShakeCamera();
        Start(EffectAttack());
        co_await Seconds(spine->Length(strike) - kWindUpTime);
    }
}

Routine DelayedHandBoss::EffectAttack() {
    co_await Seconds(kHandDelay);
    if (!m_playerPos.empty()) m_hands->Erupt(m_playerPos.front().pos);
}

Routine DelayedHandBoss::IWarn() {
    co_await Seconds(kWindUpTime + kHandDelay - kMemoryTime);
    // The first footing from now on is the record that will be the oldest when the hand comes.
    const float start = Time::Now();
    while (Time::Now() < start + kMemoryTime) {
        if (!m_playerPos.empty()) {
            const auto footing = std::ranges::lower_bound(m_playerPos, start, {}, &PlayerPos::time);
            m_warning->SetPosition(footing == m_playerPos.end() ? m_playerPos.back().pos : footing->pos);
            m_warning->SetActive(true);
        }
        co_await NextFrame();
    }
    m_warning->SetActive(false);
}

Routine DelayedHandBoss::StartStun() {
    m_state = State::Stun;
    co_await IStunned(timeStun);
}

}  // namespace stone
