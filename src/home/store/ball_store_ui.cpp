/*
 * Loops a figure's idle and, after m_idleTime seconds (2 unless set), breaks it with a random
 * pick, whose completion brings PlayNormal round again to restore the idle and start the next
 * wait.
 */
#include "home/store/ball_store_ui.h"

#include "core/game_constant.h"
#include "engine/animation/figure.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"

namespace stone {

namespace {

constexpr auto kIdle = GameConstant::PLAYER_ANIMATION_IDLE_IN_HOME;

}  // namespace

void BallStoreUi::Describe(Schema<BallStoreUi>& schema) {
    schema.Field("m_idleTime", &BallStoreUi::m_idleTime);
    schema.Field("m_spine", &BallStoreUi::m_spine).Required();
    schema.Field("m_animations", &BallStoreUi::m_animations);
}

void BallStoreUi::OnCreate() {
    m_animsHome = m_animations;
    if (m_animsHome.empty()) {
        m_animsHome = {GameConstant::PLAYER_ANIMATION_WIN_1, GameConstant::PLAYER_ANIMATION_WIN_2,
                       GameConstant::PLAYER_ANIMATION_DANCE, GameConstant::PLAYER_ANIMATION_DOOR};
    }
    Listen(m_spine->completeEvent, &BallStoreUi::OnAnimComplete);
}

void BallStoreUi::OnAnimComplete(const TrackEntry& entry) {
    // A completed idle is passed over, as PlayNormal would otherwise start the wait in RandomAnim
    // afresh.
    if (entry.Name() != kIdle) PlayNormal();
}

void BallStoreUi::PlayNormal() {
    m_spine->Play(kIdle, kLoop);
    Restart(m_wait, RandomAnim());
}

Routine BallStoreUi::RandomAnim() {
    co_await Seconds(m_idleTime);
    const std::string& name = Random::Pick(m_animsHome);
    m_spine->Play(name);
    // The fight pick alone has the idle run on index 1 beside it. Other picks clear that index, so
    // that no idle from an earlier fight stays on.
    if (name == GameConstant::PLAYER_ANIMATION_FIGHT) {
        m_spine->Play(kIdle, kLoop, 1);
    } else {
        m_spine->Clear(1);
    }
}

}  // namespace stone
