/*
 * Alternates a hero between its idle loop and a randomly picked show animation, until SetAnimation
 * fixes one for good.
 */
#include "home/widgets/ball_ui.h"

#include <array>

#include "core/game_constant.h"
#include "engine/animation/figure.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"

namespace stone {

namespace {

constexpr std::array kAnimsHome{GameConstant::PLAYER_ANIMATION_WIN_1, GameConstant::PLAYER_ANIMATION_WIN_2,
                                GameConstant::PLAYER_ANIMATION_DANCE, GameConstant::PLAYER_ANIMATION_DOOR};

}  // namespace

void BallUi::Describe(Schema<BallUi>& schema) {
    schema.Field("m_spine", &BallUi::m_spine).Required();
    schema.Field("m_customAnim", &BallUi::m_customAnim);
}

void BallUi::OnStart() {
    if (m_customAnim) return;
    Listen(m_spine->completeEvent, &BallUi::OnAnimationComplete);
    Idle();
}

void BallUi::SetAnimation(std::string_view name) {
    // Keeps a later OnStart from starting the cycle. A cycle already running could replace the
    // animation through the wait or the completion listener, so both are ended before Play.
    m_customAnim = true;
    m_wait.Stop();
    Unlisten(m_spine->completeEvent);
    m_spine->Play(name, kLoop);
}

void BallUi::OnAnimationComplete(const TrackEntry& entry) {
    // The idle loop completes passes too and is left alone; a show animation gives way after its
    // first pass, although it is played as a loop.
    if (entry.Name() != GameConstant::PLAYER_ANIMATION_IDLE_IN_HOME) Idle();
}

void BallUi::Idle() {
    m_spine->Play(GameConstant::PLAYER_ANIMATION_IDLE_IN_HOME, kLoop);
    m_wait = After(S_MAX_TIME_IDLE, [this] { m_spine->Play(Random::Pick(kAnimsHome), kLoop); });
}

}  // namespace stone
