/*
 * Gives hand bosses their required hands, their hurt animation and a timed idle opening, which
 * derived StartBoss routines await before they attack.
 */
#include "bosses/families/hand_boss.h"

#include "bosses/attacks/ground_hands.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

constexpr std::string_view ANIM_HIT = "hit";
constexpr float kOpeningTime = 2;

}  // namespace

void HandBoss::Describe(Schema<HandBoss>& schema) {
    schema.Extends<Boss>();
    schema.Field("m_hands", &HandBoss::m_hands).Required();
}

void HandBoss::OnCreate() {
    Boss::OnCreate();
    m_animHurt = ANIM_HIT;
}

Routine HandBoss::IOpening() {
    m_state = State::Idle;
    Rest(animIdle);
    co_await Seconds(kOpeningTime);
}

}  // namespace stone
