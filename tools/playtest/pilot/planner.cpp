/*
 * Finds the key presses for the next few seconds by trying them out on a model of the hero.
 * `MakePlan` runs a `Search` with a narrow beam, and again with a wide one if the result is poor;
 * a wish with points goes to `Travel`, one without to `Fight`. Both grow a tree of `Node`s layer
 * by layer through `Expand`, then `Trace` follows the parents back from the chosen node to list
 * its moves. `StillHolds` replays what is left of a plan against a newer outlook.
 */
#include "playtest/pilot/planner.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "engine/base/time.h"

namespace stone::playtest {
namespace {

constexpr int kStride = 4;  ///< Frames between two choices
constexpr int kFightStrides = 16;
// 200 / 4 - 3 makes 47 strides, or 188 frames. The 12 frames left of the horizon cover the
// `kSettle` frames of standing at the end.
constexpr int kTravelStrides = Outlook::kHorizon / kStride - 3;
constexpr int kSettle = 10;  ///< Frames for which a hero must be able to stand where a plan ends
constexpr std::size_t kNarrow = 24;
constexpr std::size_t kWide = 400;
constexpr float kStepLength = HeroModel::kRunSpeed * Time::kStep;
// Half the cost of one harm: a plan below it counts as good enough to skip the wide search.
constexpr float kFairRisk = HeroModel::kHarm / 2;

// A hero after some strides, with the costs so far. `touched` counts the points of the wish
// touched in order, and `parent` is an index into `m_nodes`, -1 for the root.
struct Node {
    HeroModel hero;
    float risk = 0;
    float discomfort = 0;
    float rank = 0;
    int touched = 0;
    int parent = -1;
    Move move{};
};

/// A beam search, one layer a stride. Of the heroes that are in the same place at the same time, the best goes on.
class Search {
public:
    Search(const Outlook& outlook, const HeroModel& hero, const Wish& wish)
        : m_outlook(outlook), m_wish(wish), m_nodes{{hero}} {}

    // Index 0, the root, stands for "nothing found yet". Only heroes on the ground can end a
    // journey, and the cheap `EndScore` weeds out most work before `RiskOfStanding` simulates up
    // to 80 frames.
    Plan Travel(std::size_t beam) {
        int best = 0;
        float bestScore = kUnlimited;
        std::vector<int> layer{0};
        for (int stride = 0; stride < kTravelStrides && !layer.empty(); ++stride) {
            layer = Expand(layer, beam);
            for (const int index : layer) {
                const Node& node = m_nodes[index];
                if (!node.hero.grounded || EndScore(node) >= bestScore) continue;
                const float score = EndScore(node) + RiskOfStanding(node.hero);
                if (score < bestScore) std::tie(best, bestScore) = std::pair(index, score);
            }
            // Nothing that arrives later can be better.
            if (m_nodes[best].touched > 0 && bestScore <= static_cast<float>((stride + 1) * kStride) + kFairRisk) break;
        }
        // With no ground in reach, the hero at least falls the right way.
        if (best == 0) best = static_cast<int>(m_nodes.size()) - 1;
        return Trace(best);
    }

    // Looks a fixed 16 strides, or 64 frames, ahead. If no child survives a stride, the layer
    // before it is judged instead; when that is the root, the plan has no moves.
    Plan Fight(std::size_t beam) {
        std::vector<int> layer{0};
        for (int stride = 0; stride < kFightStrides; ++stride) {
            std::vector<int> next = Expand(layer, beam);
            if (next.empty()) break;
            layer = std::move(next);
        }
        const auto score = [this](int index) { return m_nodes[index].rank + RiskOfStanding(m_nodes[index].hero); };
        return Trace(*std::ranges::min_element(layer, {}, score));
    }

private:
    /// Frames still needed to the next point, were nothing in the way.
    float Remaining(const Node& node) const {
        // A point 10 step lengths across and 10 up counts as 10 + 7 = 17 frames when it is the
        // first of the wish, and as 10.2 when it is a later one.
        float frames = 0;
        Vec2 from = node.hero.feet;
        for (auto i = static_cast<std::size_t>(node.touched); i < m_wish.points.size(); ++i) {
            const Vec2 way = m_wish.points[i] - from;
            // The points after the next only break ties.
            frames += (std::abs(way.x) + 0.7f * std::abs(way.y)) / kStepLength * (i == 0 ? 1.0f : 0.6f);
            from = m_wish.points[i];
        }
        return frames;
    }

    // Needs at least one point in the wish. Having touched the first, a hero pays for risk and
    // time; otherwise he starts from 5000, or 10000 if he ended more than 1.5 below both the start
    // and the point.
    float EndScore(const Node& node) const {
        const auto time = static_cast<float>(node.hero.step);
        if (node.touched > 0) return node.risk + time;
        // Getting closer is worth no harm, and no drop from which there may be no way back.
        constexpr float kMissed = 5000;
        const float lowest = std::min(m_nodes[0].hero.feet.y, m_wish.points[0].y) - 1.5f;
        return kMissed * (node.hero.feet.y < lowest ? 2 : 1) + 8 * node.risk + Remaining(node) + time / 8;
    }

    // The cost of one frame at a place. Between 4.5 and 7.5 from the foe the distance is free; at
    // 3 it costs 0.3 * 1.5 = 0.45, at 10 it costs 0.4 * 2.5 = 1. Without a foe, straying from the
    // post weighs five times as much.
    float Discomfort(const HeroModel& hero) const {
        const Vec2 stray = hero.feet - m_wish.post;
        float cost = 0.03f * std::abs(stray.x) + (stray.y < -1.5f ? 3.0f : 0.0f);
        if (!m_wish.foe) return 5 * cost;
        const float way = m_wish.foe->x - hero.feet.x;
        if (way * static_cast<float>(hero.facing) < 0) cost += 1;
        return cost + 0.3f * std::max(0.0f, 4.5f - std::abs(way)) + 0.4f * std::max(0.0f, std::abs(way) - 7.5f);
    }

    /// Includes the rest of a fall.
    float RiskOfStanding(HeroModel hero) const {
        // Works on a copy of the hero with no key pressed. It ends after 10 frames on the ground,
        // after 80 in all, or once the risk is deadly.
        float risk = 0;
        for (int frame = 0, standing = 0; standing < kSettle && frame < 80 && risk < HeroModel::kDeath; ++frame) {
            risk += hero.Advance(m_outlook, {});
            standing += hero.grounded ? 1 : 0;
        }
        return std::min(risk, HeroModel::kDeath);
    }

    Node Follow(int parent, Move move) const {
        Node node = m_nodes[parent];
        // A steady hand: changing direction is not free.
        if (move.direction != node.hero.direction) node.discomfort += 0.3f;
        node.parent = parent;
        node.move = move;
        for (int frame = 0; frame < kStride; ++frame) {
            // Jump is pressed on the first frame of a stride, the direction on all four. Points
            // are checked after each frame, so one that is brushed in mid-stride still counts.
            node.risk += node.hero.Advance(m_outlook, {move.direction, move.jump && frame == 0});
            if (node.touched < std::ssize(m_wish.points) && Touches(node.hero, m_wish.points[node.touched]))
                ++node.touched;
        }
        if (m_wish.points.empty()) node.discomfort += kStride * Discomfort(node.hero);
        // The bonus of 100 keeps heroes that have touched the first point ahead of those that
        // merely come close to it.
        node.rank = node.risk + node.discomfort + Remaining(node) - (node.touched > 0 ? 100.0f : 0.0f);
        return node;
    }

    // Packs place, rise, touched points, ground and facing into one number; heroes with the same
    // number count as alike. Twelve bits a value also suit negative ones: x = -0.45 is cell -1,
    // stored as 0xfff. Facing is left out without a foe, since `Discomfort` ignores it then.
    std::uint64_t CellOf(const Node& node) const {
        const auto cell = [](float value, float size) {
            return static_cast<std::uint64_t>(std::lround(value / size)) & 0xfff;
        };
        const HeroModel& hero = node.hero;
        const bool facesRight = m_wish.foe && hero.facing > 0;
        return cell(hero.feet.x, 0.45f) << 40 | cell(hero.feet.y, 0.6f) << 28 | cell(hero.rise, 5) << 16 |
               static_cast<std::uint64_t>(node.touched) << 2 | (hero.grounded ? 2U : 0U) | (facesRight ? 1U : 0U);
    }

    std::vector<int> Expand(const std::vector<int>& layer, std::size_t beam) {
        std::vector<Node> children;
        for (const int parent : layer) {
            for (const int direction : {0, 1, -1}) {
                children.push_back(Follow(parent, {direction, false}));
                // A hero in the air can't start a jump here, so he gets three children and one on
                // the ground gets six.
                if (m_nodes[parent].hero.grounded) children.push_back(Follow(parent, {direction, true}));
            }
        }
        std::vector<std::tuple<std::uint64_t, float, std::size_t>> order;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].risk < HeroModel::kDeath) order.emplace_back(CellOf(children[i]), children[i].rank, i);
        }
        // Sorting by cell, then rank, puts the best of each cell first, and `unique` keeps that
        // one. The index settles ties, so equal input gives equal plans.
        std::ranges::sort(order);
        order.erase(std::ranges::unique(order, {}, [](const auto& each) { return std::get<0>(each); }).begin(),
                    order.end());
        std::ranges::sort(order, {}, [](const auto& each) { return std::pair(std::get<1>(each), std::get<2>(each)); });

        // Heroes on the ground outlast the cut, since waiting and detours start from them. The best comes last.
        std::vector<int> next;
        // `Travel` relies on this order when it falls back to the last node. With a beam of 24,
        // places 0 to 23 all stay, and 24 to 71 just for heroes on the ground.
        for (std::size_t place = order.size(); place-- > 0;) {
            const Node& child = children[std::get<2>(order[place])];
            if (place >= beam && !(child.hero.grounded && place < 3 * beam)) continue;
            next.push_back(static_cast<int>(m_nodes.size()));
            m_nodes.push_back(child);
        }
        return next;
    }

    Plan Trace(int last) const {
        Plan plan{{}, m_nodes[last].risk, m_nodes[last].touched > 0};
        for (int index = last; index > 0; index = m_nodes[index].parent) {
            const Move move = m_nodes[index].move;
            // Built from the back: three frames of the direction alone go in first, then the move
            // itself in front of them, so a jump lands on the first of the four frames.
            plan.moves.insert(plan.moves.begin(), kStride - 1, {move.direction, false});
            plan.moves.push_front(move);
        }
        return plan;
    }

    const Outlook& m_outlook;
    const Wish& m_wish;
    std::vector<Node> m_nodes;
};

}  // namespace

// The point may lie from 0.4 below the feet to 0.1 above the head, and up to 0.4 to either side.
bool Touches(const HeroModel& hero, Vec2 point) {
    const Vec2 offset = point - hero.feet;
    return std::abs(offset.x) <= 0.4f && offset.y >= -0.4f && offset.y <= HeroModel::kSize.y + 0.1f;
}

// The first try keeps 12 heroes a layer for a fight and 24 for a journey; the second keeps 100 and
// 400, which costs far more time.
Plan MakePlan(const Outlook& outlook, const HeroModel& hero, const Wish& wish) {
    if (wish.points.empty()) {
        const Plan plan = Search(outlook, hero, wish).Fight(kNarrow / 2);
        return plan.risk < kFairRisk ? plan : Search(outlook, hero, wish).Fight(kWide / 4);
    }
    const Plan plan = Search(outlook, hero, wish).Travel(kNarrow);
    return plan.arrives && plan.risk < kFairRisk ? plan : Search(outlook, hero, wish).Travel(kWide);
}

// `touchedFirst` says whether the first point was touched by moves already played, which the
// replay can't see. The risk may exceed the planned one by a quarter of one harm, and a journey
// must still end on the ground.
bool StillHolds(const Plan& plan, const Outlook& outlook, HeroModel hero, const Wish& wish, bool touchedFirst) {
    float risk = 0;
    for (const Move move : plan.moves) {
        risk += hero.Advance(outlook, move);
        touchedFirst = touchedFirst || (!wish.points.empty() && Touches(hero, wish.points[0]));
    }
    return risk <= plan.risk + kFairRisk / 2 && (wish.points.empty() || hero.grounded) &&
           (touchedFirst || !plan.arrives);
}

}  // namespace stone::playtest
