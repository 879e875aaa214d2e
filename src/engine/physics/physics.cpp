/*
 * Runs the physics step and answers casts and overlap queries. A step begins by putting transforms
 * at the real poses. Once the game's hooks have run, it takes in what they wrote, solves, searches
 * for overlaps and delivers the contacts. Queries go to the collider index, refreshed first for
 * the layers asked about, so they work between steps as well as after one.
 */
#include "engine/physics/physics.h"

#include "engine/base/time.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/collision.h"
#include "engine/physics/contacts.h"
#include "engine/physics/effectors.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/shapes.h"
#include "engine/physics/solver.h"
#include "engine/physics/tile_collider.h"
#include "engine/scene/schema.h"

namespace stone {

namespace {

/// Longer than any level.
constexpr float kLongestCast = 1e5f;
/// What a box cast loses on each side that is parallel to its way.
constexpr float kCastSkin = 0.01f;

// A level or rising cast passes through a one-way collider. One that starts in contact, at
// distance 0, still counts if its lowest point is less than `kOneWayDepth` below the top of the
// piece, so a body that has sunk in slightly keeps its ground.
bool ComesFromAbove(const Convex& shape, Vec2 direction, const Impact& impact, const Convex& oneWay) {
    if (direction.y >= 0 || impact.normal.y <= 0) return false;
    return impact.distance > 0 || oneWay.Bounds().max.y - shape.Bounds().min.y < Solver::kOneWayDepth;
}

}  // namespace

// The solver keeps a reference to the contacts, so they are built before it and destroyed after
// it.
Physics::Physics()
    : m_contacts(std::make_unique<Contacts>()),
      m_solver(std::make_unique<Solver>(*m_contacts)),
      m_index(std::make_unique<ColliderIndex>()) {}

Physics::~Physics() = default;

// Replaces the in-between pose left by `Interpolate` with the one at the end of the last step.
// `Show` takes in the game's writes first, so they are not overwritten.
void Physics::BeginStep() {
    m_solver->Show(1);
}

void Physics::FinishStep() {
    ++m_stepCount;
    // Writes made by the step hooks must reach the motions before the world moves them.
    m_solver->NoticeWrites();
    // This first search finds the colliders whose fixtures need fitting. The next line searches
    // again, because the step itself has moved bodies, and uses the layer matrix that `Step` has
    // loaded.
    m_solver->Step(m_index->FindChanged());
    m_contacts->FindOverlaps(m_index->FindChanged(), *m_index, m_solver->Matrix());
    m_contacts->Deliver();
}

void Physics::Interpolate() {
    m_solver->Show(Time::StepFraction());
}

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return Cast({origin}, direction.Normalized(), distance, layers);
}

std::optional<CastHit> Physics::BoxCast(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask layers) {
    const Vec2 way = direction.Normalized();
    // Trims only the sides parallel to the way: a 1 by 1 box cast to the right becomes 1 by 0.98,
    // keeping its full length forwards, so the distance to a hit stays exact.
    const Vec2 skin = Vec2{std::abs(way.y), std::abs(way.x)} * kCastSkin;
    return Cast(Convex::Box(Rect::Around(center, size - skin * 2)), way, distance, layers);
}

std::vector<Collider*> Physics::OverlapBox(const Rect& box, LayerMask layers) {
    return FindOverlapping(Convex::Box(box), layers);
}

// Expects a `direction` of unit length, since distances are measured in multiples of it.
std::optional<CastHit> Physics::Cast(const Convex& shape, Vec2 direction, float distance, LayerMask layers) {
    ColliderIndex& index = *Get().m_index;
    index.Refresh(layers.Bits());
    // An unlimited distance has to become finite here, or the bounds below could not be computed.
    const float length = std::min(distance, kLongestCast);
    const Rect start = shape.Bounds();
    // Covers the whole way: bounds from (0, 0) to (1, 1) cast 5 to the right reach from (0, 0) to
    // (6, 1).
    const Rect reach = start.Including(start.min + direction * length).Including(start.max + direction * length);

    const Presence::Proxy* nearest = nullptr;
    Impact best;
    index.Query(reach, layers.Bits(), [&](const Presence::Proxy& proxy) {
        const Presence& presence = *proxy.presence;
        const auto impact = presence.hiddenFromCasts ? std::nullopt : Sweep(shape, direction, length, proxy.Piece());
        if (!impact) return;
        if (presence.collider->IsOneWay() && !ComesFromAbove(shape, direction, *impact, proxy.Piece())) return;
        // At equal distance the lower id wins, whatever order the index visits them in: a hit at 2
        // with id 3 replaces one at 2 with id 5.
        if (nearest && std::pair(best.distance, nearest->presence->id) <= std::pair(impact->distance, presence.id)) {
            return;
        }
        nearest = &proxy;
        best = *impact;
    });
    if (!nearest) return std::nullopt;
    // The shape may touch along a whole side, so the point reported is the one nearest to its
    // centre at impact. A 1 by 1 box cast down from (0, 5) onto a floor at height 0 stops with its
    // centre at (0, 0.5) and reports (0, 0).
    const Vec2 point = nearest->Piece().NearestPoint(start.Center() + direction * best.distance);
    return CastHit{nearest->presence->collider, point, best.normal, best.distance};
}

std::vector<Collider*> Physics::FindOverlapping(const Convex& shape, LayerMask layers) {
    ColliderIndex& index = *Get().m_index;
    index.Refresh(layers.Bits());
    // Keyed by id, which lists a collider of several pieces once and sorts the result by entry
    // into the scene.
    std::map<std::uint32_t, Collider*> byAge;
    index.Query(shape.Bounds(), layers.Bits(), [&](const Presence::Proxy& proxy) {
        const Presence& presence = *proxy.presence;
        if (!presence.hiddenFromCasts && Overlap(shape, proxy.Piece())) byAge[presence.id] = presence.collider;
    });
    std::vector<Collider*> found;
    found.reserve(byAge.size());
    for (const auto& [id, collider] : byAge) found.push_back(collider);
    return found;
}

void Physics::Notify(Object& receiver, Phase phase, const Collision& contact, bool solid) {
    // Both tables are indexed by `Phase`, so their order must match Enter, Stay, Exit.
    static constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
    static constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
    const Ref<Object> object = receiver;
    const auto hook = static_cast<std::size_t>(phase);
    // A hook may destroy the receiver or change its components. The reference is therefore tested
    // before `receiver` is touched, and the size is read anew on each pass.
    for (std::size_t i = 0; object && !receiver.IsDoomed() && i < receiver.Components().size(); ++i) {
        Component& component = *receiver.Components()[i];
        if (solid) {
            (component.*kCollisionHooks[hook])(contact);
        } else {
            (component.*kTriggerHooks[hook])(contact.other);
        }
    }
}

void RegisterPhysicsComponents(Registry& registry) {
    registry.Add<RigidBody, HingeJoint>();
    registry.Add<BoxCollider, CircleCollider, CapsuleCollider, PolygonCollider, TileCollider>();
    registry.Add<OneWayEffector, PointEffector, AreaEffector, BuoyancyEffector>();
}

}  // namespace stone
