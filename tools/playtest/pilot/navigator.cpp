#include "playtest/pilot/navigator.h"

#include <algorithm>

#include "core/main_model.h"
#include "enemies/object_base.h"
#include "engine/base/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player.h"

namespace stone::playtest {
namespace {

using Type = RouteStep::Type;

constexpr int kFramesASecond = 60;
constexpr int kStepPatience = 60 * kFramesASecond;
constexpr int kFightPatience = 300 * kFramesASecond;
constexpr int kQuarryPatience = 2 * kFramesASecond;
constexpr int kHuntPatience = 8 * kFramesASecond;
constexpr float kShootingRange = 9;
constexpr float kClearRadius = 16;
constexpr float kArrival = 0.7f;
/// As far from a checkpoint as its sensor reaches: the height that the hero can enter it at.
constexpr float kCheckpointReach = 6;

HeroModel ModelOf(const Player& player, int direction) {
    const RigidBody& body = player.controller().Body();
    HeroModel hero;
    hero.feet = body.Position();
    hero.rise = body.Velocity().y;
    hero.direction = direction;
    hero.facing = player.direction();
    // The body's own test for ground reaches a little below the feet.
    hero.grounded = player.controller().isGrounded() && std::abs(hero.rise) < 1;
    return hero;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = Dot(along, along);
    const float share = length > 0 ? Clamp01(Dot(point - from, along) / length) : 0;
    return Distance(point, from + along * share);
}

}  // namespace

Navigator::Navigator(Session& session, std::vector<RouteStep> route)
    : m_session(session), m_route(std::move(route)), m_done(m_route.size()) {
    if (m_route.empty()) throw Failure("the route is empty");
}

void Navigator::BeginStep(std::size_t index) {
    m_next = index;
    while (m_next < m_route.size() && m_route[m_next].once && m_done[m_next]) ++m_next;
    m_stepFrames = 0;
    m_fightFrames = 0;
}

void Navigator::OnDeath() {
    BeginStep(m_checkpointStep);
    m_plan = {};
}

void Navigator::NoteCheckpoint() {
    if (std::exchange(m_savePoint, MainModel::savePoint) != MainModel::savePoint && m_savePoint)
        m_checkpointStep = StepFrom(*m_savePoint);
}

std::size_t Navigator::StepFrom(Vec2 checkpoint) const {
    // The sensor is tall, so the hero can take the checkpoint before it touches the points that lead down to its foot,
    // where it is revived. From there a player goes on along the nearest leg of the way ahead, passing over no step
    // that does more than lead on.
    const auto leg = [&](std::size_t step) {
        return step == 0 ? Distance(checkpoint, m_route[0].point)
                         : DistanceToSegment(checkpoint, m_route[step - 1].point, m_route[step].point);
    };
    if (m_next >= m_route.size()) return m_next;
    std::size_t nearest = m_next;
    for (std::size_t step = m_next + 1; step < m_route.size(); ++step) {
        const RouteStep& passed = m_route[step - 1];
        if (passed.type != Type::Go || Distance(passed.point, checkpoint) > kCheckpointReach) break;
        if (leg(step) < leg(nearest)) nearest = step;
    }
    return nearest;
}

const ObjectBase* Navigator::Survivor(Vec2 hero) const {
    const float radius = Step().radius > 0 ? Step().radius : kClearRadius;
    const ObjectBase* nearest = nullptr;
    // What a spawner still hides counts, but anything in sight comes first.
    const auto rank = [hero](const ObjectBase* each) {
        return std::pair(!each->Owner().IsActive(), Distance(each->Position(), hero));
    };
    for (Object* root : World::Get().Roots()) {
        for (const ObjectBase* each : root->GetAllInChildren<ObjectBase>(Search::All)) {
            const bool awaited =
                each->Owner().IsActive() ? !each->isDead() : each->baseSpineScale() == std::nullopt || !each->isDead();
            if (!awaited || !each->Owner().Tag().starts_with("monster") ||
                Distance(each->Position(), Step().point) > radius)
                continue;
            if (!nearest || rank(each) < rank(nearest)) nearest = each;
        }
    }
    return nearest;
}

bool Navigator::IsStepDone(const HeroModel& hero) {
    const RouteStep& step = Step();
    const bool timeIsUp = static_cast<float>(m_stepFrames) >= step.seconds * kFramesASecond;
    switch (step.type) {
        case Type::Go: return Touches(hero, step.point);
        case Type::Wait: return timeIsUp;
        case Type::Clear: return timeIsUp && m_stepFrames % 15 == 0 && !Survivor(hero.feet);
        case Type::Hold: break;
    }
    return step.seconds > 0 ? timeIsUp : Distance(hero.feet, step.point) <= (step.radius > 0 ? step.radius : kArrival);
}

const ObjectBase* Navigator::Quarry(const Player& player) {
    const ObjectBase* target = player.aimTarget();
    if (target && Distance(target->CenterPosition(), player.gunRootPos()) > kShootingRange) target = nullptr;
    // A dodge turns the hero's back for a moment, which is no reason to forget the fight.
    m_framesSinceSeen = target ? 0 : m_framesSinceSeen + 1;
    if (target && target != m_quarry) {
        m_quarry = target;
        m_quarryHealth = target->currentHp();
        m_framesWithoutHit = 0;
    }
    if (!m_quarry || m_quarry->isDead() || m_framesSinceSeen > kFramesASecond / 2) return nullptr;
    m_framesWithoutHit =
        std::exchange(m_quarryHealth, m_quarry->currentHp()) > m_quarry->currentHp() ? 0 : m_framesWithoutHit + 1;
    return m_framesWithoutHit < kQuarryPatience ? m_quarry.Get() : nullptr;
}

Wish Navigator::CurrentWish(const Player& player, const HeroModel& hero) {
    const RouteStep& step = Step();
    const ObjectBase* quarry = Quarry(player);
    if (step.type == Type::Clear) {
        const ObjectBase* foe = quarry ? quarry : Survivor(hero.feet);
        // What keeps out of the line of fire has to be sought out.
        m_framesWithoutQuarry = quarry || !foe || !foe->Owner().IsActive() ? 0 : m_framesWithoutQuarry + 1;
        if (m_framesWithoutQuarry > kHuntPatience) return {.points = {foe->CenterPosition()}};
        return {.post = step.point,
                .foe = foe && foe->Owner().IsActive() ? std::optional(foe->CenterPosition()) : std::nullopt};
    }
    if (step.type == Type::Wait) return {.post = step.point};

    // A fight begins on firm ground, never in the middle of a leap.
    const bool onTerrain = hero.grounded && player.Owner().Parent() == player.parent;
    if (quarry && (m_planFights || onTerrain)) {
        if (!m_planFights) m_post = hero.feet;
        return {.post = m_post, .foe = quarry->CenterPosition()};
    }
    Wish wish{.points = {step.point}};
    if (m_next + 1 < m_route.size() && m_route[m_next + 1].type == Type::Go)
        wish.points.push_back(m_route[m_next + 1].point);
    return wish;
}

Move Navigator::FollowPlan(const Wish& wish, const HeroModel& hero) {
    const bool fights = wish.points.empty();
    // A plan that has touched its point is followed to its landing, and only then is the next one made.
    const bool lands = m_planStep != m_next && m_plan.arrives && !hero.grounded && hero.rise <= HeroModel::kJumpSpeed;
    const int shelfLife = fights ? 12 : m_plan.arrives ? Outlook::kHorizon : 24;
    bool stale =
        m_plan.moves.empty() || fights != m_planFights || (m_planStep != m_next && !lands) || m_planAge >= shelfLife;

    if (stale || m_planAge % 2 == 0) {
        const Outlook outlook = m_lookout.Look(hero.feet);
        if (stale || !StillHolds(m_plan, outlook, hero, wish, lands)) {
            m_plan = MakePlan(outlook, hero, wish);
            m_planAge = 0;
            m_planFights = fights;
            m_planStep = m_next;
        }
    }
    ++m_planAge;
    if (m_plan.moves.empty()) return {};
    const Move move = m_plan.moves.front();
    m_plan.moves.pop_front();
    return move;
}

void Navigator::Steer(Player& player) {
    const HeroModel hero = ModelOf(player, m_lastMove.direction);
    m_lookout.Watch(hero.feet);
    NoteCheckpoint();

    std::vector<Action> keys;
    m_lastMove = {};
    if (Session::HasControl()) {
        while (m_next < m_route.size() && IsStepDone(hero)) {
            m_done[m_next] = true;
            BeginStep(m_next + 1);
        }
        // A fight on the way is no sign of being stuck, as long as it lasts no longer than a clearing may.
        ++m_stepFrames;
        if (m_planFights && Step().type != Type::Clear) ++m_fightFrames;
        if (m_stepFrames > (Step().type == Type::Clear ? kFightPatience : kStepPatience + m_fightFrames) ||
            m_fightFrames > kFightPatience)
            throw Failure("stuck " + Describe(player));

        if (Step().type == Type::Hold) {
            keys = Step().keys;
            m_plan = {};
            m_lastMove.direction =
                static_cast<int>(std::ranges::count(keys, Action::Right) - std::ranges::count(keys, Action::Left));
        } else {
            m_lastMove = FollowPlan(CurrentWish(player, hero), hero);
            if (m_lastMove.direction != 0) keys.push_back(m_lastMove.direction > 0 ? Action::Right : Action::Left);
            if (m_lastMove.jump) keys.push_back(Action::Jump);
        }
        // The fire key is let go now and then: the game forgets it whenever it takes the controls away.
        if (player.aimTarget() && Time::Frame() % kFramesASecond != 0) keys.push_back(Action::Fire);
    } else {
        m_plan = {};
    }
    for (const auto& [name, action] : NamesOf(Action{})) m_session.Hold(action, std::ranges::count(keys, action) > 0);
}

std::string Navigator::Describe(const Player& player) const {
    const std::string step = m_next < m_route.size() ? fmt::format("step {}", m_next + 1) : "the end of the route";
    return fmt::format("at ({:.1f}, {:.1f}) with health {}, on {} towards ({}, {}) of {}", player.Position().x,
                       player.Position().y, MainModel::health, step, Step().point.x, Step().point.y, Step().origin);
}

}  // namespace stone::playtest
