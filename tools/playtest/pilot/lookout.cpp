/*
 * Records where the colliders around the hero have been and turns that into an Outlook of boxes
 * with their expected drift. Watch adds one centre a frame to the history of each collider in
 * view; Look then sorts the colliders of the latest Watch by kind and forecasts each from its
 * history. A course that repeats is played on, and any other is extended from its last velocity.
 * Leaving the view or leaping ends a history, so a forecast never joins two separate courses.
 */
#include "playtest/pilot/lookout.h"

#include <algorithm>
#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/type_info.h"

namespace stone::playtest {
namespace {

using Kind = Outlook::Kind;

constexpr Vec2 kView{76, 44};
constexpr std::size_t kMemory = 1200;  ///< Frames
constexpr float kStill = 1e-3f;
/// No thing moves this far in a frame: it was put somewhere else.
constexpr float kLeap = 1.5f;

bool HasComponent(const Object& object, std::string_view name) {
    return std::ranges::any_of(object.Components(), [name](const auto& each) { return each->Type().name == name; });
}

// Null means that the pilot can ignore the collider. Whatever no layer test settles counts as
// harm, and that includes "monster-solid" and "target" colliders tagged as monsters.
std::optional<Kind> KindOf(const Collider& collider) {
    const std::string_view layer = collider.GetLayer().Name();
    if (layer == "ground" || layer == "lever" || layer == "box" || layer == "platform") {
        if (collider.IsTrigger()) return std::nullopt;
        return collider.IsOneWay() ? Kind::Ledge : Kind::Solid;
    }
    if (layer == "monster-solid" && !collider.Tag().starts_with("monster"))
        return collider.IsTrigger() ? std::nullopt : std::optional(Kind::Solid);
    if (layer == "target" && !collider.Tag().starts_with("monster")) return std::nullopt;
    const Object& object = collider.Owner();
    return HasComponent(object, "ObjectTileLava") || HasComponent(object, "ObjectTileWater") ? Kind::Lethal
                                                                                             : Kind::Harmful;
}

/// How many frames ago the thing last came the same way to the same place.
std::optional<std::size_t> FindPeriod(const std::deque<Vec2>& centers) {
    constexpr std::size_t kShortest = 30;
    constexpr std::size_t kProbes[] = {0, 2, 10, 25, 60, 120};
    const std::size_t now = centers.size() - 1;
    // The shortest fitting period wins. The loop needs 25 frames beyond the period, so a cycle of
    // 30 frames is first found with 56 centres on record.
    for (std::size_t period = kShortest; period + kProbes[3] <= now; ++period) {
        const auto agrees = [&](std::size_t ago) {
            // Probes that reach back beyond the history count as agreeing. Those a few frames back
            // tell a thing on its way back from one passing the same spot on its way out.
            return period + ago > now || Distance(centers[now - ago], centers[now - ago - period]) < 0.04f;
        };
        if (std::ranges::all_of(kProbes, agrees)) return period;
    }
    return std::nullopt;
}

}  // namespace

void Lookout::Watch(Vec2 hero) {
    static const LayerMask kLayers{"lever",       "ground",    "platform",     "box", "monster-solid", "target", "trap",
                                   "enemy-shell", "explosion", "enemy-bullet", "ram"};
    ++m_frame;
    m_inView.clear();
    for (Collider* collider : Physics::OverlapBox(Rect::Around(hero, kView), kLayers)) {
        m_inView.emplace_back(collider);
        Sighting& sighting = m_sightings[collider];
        const Vec2 center = collider->Pieces().size() > 4 ? collider->Position() : collider->Bounds().Center();
        // A new entry has a null collider, which has to be tested first because its history is
        // still empty. An entry whose collider has died starts over too, should the address be
        // used again.
        if (!sighting.collider || Distance(center, sighting.centers.back()) > kLeap) sighting = {collider, {}};
        sighting.lastSeen = m_frame;
        sighting.centers.push_back(center);
        if (sighting.centers.size() > kMemory) sighting.centers.pop_front();
    }
    // This keeps every history free of gaps, so that an index into it can stand for a number of
    // frames.
    std::erase_if(m_sightings, [this](const auto& entry) { return entry.second.lastSeen != m_frame; });
}

// Gives the offset from the present place for each step ahead; an empty result means that the
// thing stays.
std::vector<Vec2> Lookout::Forecast(const Sighting& sighting) {
    const std::deque<Vec2>& centers = sighting.centers;
    const std::size_t now = centers.size() - 1;
    std::vector<Vec2> drift(Outlook::kHorizon + 1);

    // What has rested for a while is taken to stay.
    const auto moved = [&](std::size_t ago) {
        return Distance(centers[now], centers[now - std::min(ago, now)]) > kStill;
    };
    // A history of one centre is compared with itself and ends here, so the code below has at
    // least two to read.
    if (!moved(1) && !moved(40) && !moved(100)) return {};

    if (const auto period = FindPeriod(centers)) {
        for (std::size_t step = 0; step < drift.size(); ++step) {
            // With a period of 100, step 130 becomes 30: the centre of 70 frames ago less that of
            // 100 frames ago.
            drift[step] = centers[now - *period + step % *period] - centers[now - *period];
        }
        return drift;
    }

    const Vec2 velocity = centers[now] - centers[now - 1];
    if (velocity.Length() < kStill) return {};
    // Only a steady pull downwards is taken to go on: that is a fall, and anything else is an easing.
    float fall = 0;
    if (now >= 3) {
        const auto pull = [&](std::size_t at) { return centers[at].y - 2 * centers[at - 1].y + centers[at - 2].y; };
        // The pull is the change in velocity from frame to frame. It has to point down and differ
        // by less than a tenth from the one before, which takes four centres.
        if (pull(now) < -kStill && std::abs(pull(now) - pull(now - 1)) < -0.1f * pull(now)) fall = pull(now);
    }
    // Shots fly on; walkers and platforms may turn, so their course is trusted for a second and a half.
    const bool isShot = sighting.collider->GetLayer().Name().starts_with("enemy-");
    for (std::size_t step = 0; step < drift.size(); ++step) {
        const auto t = static_cast<float>(isShot ? step : std::min<std::size_t>(step, 90));
        // The speed grows by one fall each frame, so three steps add 1 + 2 + 3 = 6 falls. From
        // -0.1 with a fall of -0.01 that gives -0.36.
        drift[step] = velocity * t + Vec2{0, fall * t * (t + 1) / 2};
    }
    return drift;
}

Outlook Lookout::Look(Vec2 hero) const {
    const Rect view = Rect::Around(hero, kView);
    Outlook outlook;
    for (const Ref<Collider>& collider : m_inView) {
        // A collider may have gone since Watch noted it, and its reference is then null.
        const std::optional<Kind> kind = collider ? KindOf(*collider) : std::nullopt;
        if (!kind) continue;
        const std::vector<Vec2> drift = Forecast(m_sightings.at(collider));
        for (const Convex& piece : collider->Pieces()) {
            if (const Rect box = piece.Bounds(); box.Overlaps(view)) outlook.things.push_back({*kind, box, drift});
        }
    }
    outlook.Index(view.min.x, view.max.x);
    return outlook;
}

}  // namespace stone::playtest
