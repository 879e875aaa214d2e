#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/pilot/lookout.h"
#include "playtest/pilot/planner.h"
#include "playtest/pilot/route.h"

namespace stone {
class ObjectBase;
class Player;
}  // namespace stone

namespace stone::playtest {

/// Takes the hero along the route of one loaded level. It only looks, and presses keys.
class Navigator {
public:
    Navigator(Session& session, std::vector<RouteStep> route);

    /// Chooses the keys for the next frame; throws a `Failure` when a step of the route takes too long.
    void Steer(Player& player);
    /// Goes back to the step of the way that passes the last checkpoint, where the hero is revived.
    void OnDeath();

    std::string Describe(const Player& player) const;

private:
    const RouteStep& Step() const { return m_route[std::min(m_next, m_route.size() - 1)]; }
    void BeginStep(std::size_t index);
    bool IsStepDone(const HeroModel& hero);
    void NoteCheckpoint();
    /// The step, at or after the one that the hero is on, that leads along the way past the checkpoint.
    std::size_t StepFrom(Vec2 checkpoint) const;

    Wish CurrentWish(const Player& player, const HeroModel& hero);
    /// What the hero's gun is on, while shooting it does any good.
    const ObjectBase* Quarry(const Player& player);
    /// The nearest thing that a `Clear` step still waits for.
    const ObjectBase* Survivor(Vec2 hero) const;
    Move FollowPlan(const Wish& wish, const HeroModel& hero);

    Session& m_session;
    std::vector<RouteStep> m_route;
    std::vector<bool> m_done;
    std::size_t m_next = 0;
    std::size_t m_checkpointStep = 0;
    std::optional<Vec2> m_savePoint;
    int m_stepFrames = 0;   ///< Frames of control spent on this step
    int m_fightFrames = 0;  ///< Of those, the ones spent fighting on the way

    Lookout m_lookout;
    Plan m_plan;
    int m_planAge = 0;
    bool m_planFights = false;
    std::size_t m_planStep = 0;
    Move m_lastMove;

    Ref<const ObjectBase> m_quarry;
    int m_quarryHealth = 0;
    int m_framesWithoutHit = 0;
    int m_framesSinceSeen = 0;
    int m_framesWithoutQuarry = 0;
    Vec2 m_post;
};

}  // namespace stone::playtest
