/*
 * Owns the Box2D world and the motions in it, and acts as the world's contact filter and listener.
 * A step fits the changed colliders, prepares the motions, runs the world and lets the motions
 * take over the result. While the world runs, it calls back to ask which layers meet and to have
 * each touching contact adjusted, refused or recorded for delivery.
 */
#include "engine/physics/solver.h"

#include <box2d/b2_contact.h>

#include "engine/base/time.h"
#include "engine/physics/contacts.h"
#include "engine/physics/motion.h"
#include "engine/physics/solid.h"

namespace stone {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// A normal that is steeper than this belongs to a floor or a ceiling, not to a wall.
constexpr float kFloorNormal = 0.5f;
/// A body that rises faster than this is passing through a one-way collider.
constexpr float kRisingSpeed = 1;
constexpr float kSeamHeight = 0.04f;

b2AABB BoundsOf(const b2Fixture& fixture, int child) {
    b2AABB bounds;
    fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), child);
    return bounds;
}

/// The side of a floor that is level with the one a body stands on: a lift at its stop, or the next crate.
bool IsSeam(const b2Contact& contact, Vec2 normal) {
    if (std::abs(normal.y) > kFloorNormal) return false;
    const b2AABB a = BoundsOf(*contact.GetFixtureA(), contact.GetChildIndexA());
    const b2AABB b = BoundsOf(*contact.GetFixtureB(), contact.GetChildIndexB());
    // Takes the smaller vertical overlap: bounds from 0 to 1 and from 0.98 to 2 share 0.02, which
    // makes a seam.
    return std::min(a.upperBound.y - b.lowerBound.y, b.upperBound.y - a.lowerBound.y) < kSeamHeight;
}

/// `normal` points from the one-way collider to the visitor.
bool LandsOn(const b2Fixture& oneWay, const b2Fixture& visitor, Vec2 normal, float depth) {
    const Vec2 velocity = FromNative(visitor.GetBody()->GetLinearVelocity() - oneWay.GetBody()->GetLinearVelocity());
    const float rise = Dot(velocity, normal);
    return normal.y > kFloorNormal && rise < kRisingSpeed &&
           depth < Solver::kOneWayDepth - std::min(rise, 0.0f) * Time::kStep;
}

}  // namespace

Solver::Solver(Contacts& contacts) : m_contacts(contacts), m_world(ToNative(Physics::kGravity)) {
    m_world.SetAllowSleeping(false);
    m_world.SetContactFilter(this);
    m_world.SetContactListener(this);
}

Motion& Solver::Add(RigidBody& body) {
    // The motion is held by pointer, so the reference stays good when the list grows. It joins at
    // the end, and the next `NoticeWrites` moves it to its depth.
    return *m_motions.emplace_back(std::make_shared<Motion>(m_world, body));
}

void Solver::NoticeWrites() {
    // Retired motions go first, as they no longer have a body to read. Sorting comes last because
    // `Notice` updates the depths, and it is stable so that equals keep their order.
    std::erase_if(m_motions, [](const auto& motion) { return !motion->IsInUse(); });
    for (const auto& motion : m_motions) motion->Notice();
    if (!std::ranges::is_sorted(m_motions, {}, &Motion::Depth)) std::ranges::stable_sort(m_motions, {}, &Motion::Depth);
}

void Solver::Show(float fraction) {
    NoticeWrites();
    for (const auto& motion : m_motions) motion->Show(fraction);
}

void Solver::Step(std::span<Presence* const> changed) {
    // Must precede the world's step, during which `ShouldCollide` reads the matrix.
    m_matrix.Load();
    for (Presence* presence : changed) Fit(*presence);
    for (const auto& motion : m_motions) motion->BeforeSolve();
    m_world.Step(Time::kStep, kVelocityIterations, kPositionIterations);
    for (const auto& motion : m_motions) motion->AfterSolve();
}

void Solver::Fit(Presence& presence) {
    if (presence.collider->IsTrigger()) return;
    Motion* motion = presence.body ? presence.body->m_motion : nullptr;
    // Dropping the solid removes its fixtures, so a body that is not simulated meets nothing.
    if (!presence.live) return presence.solid.reset();
    // Fixtures cannot change bodies, so a collider that gains, loses or switches its body gets a
    // new solid. The old one removes its own fixtures as it goes.
    if (!presence.solid || !presence.solid->IsOn(motion)) {
        presence.solid = std::make_shared<Solid>(m_world, presence, motion ? motion->shared_from_this() : nullptr);
    }
    presence.solid->Fit();
}

bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return m_matrix.Meet(Solid::PresenceOf(*a).layer, Solid::PresenceOf(*b).layer);
}

void Solver::PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) {
    b2Fixture& fixtureA = *contact->GetFixtureA();
    b2Fixture& fixtureB = *contact->GetFixtureB();
    Presence& a = Solid::PresenceOf(fixtureA);
    Presence& b = Solid::PresenceOf(fixtureB);

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // A manifold has one or two points, so 0 and `last` cover both cases. Separations of -0.02 and
    // -0.01 give a depth of 0.02.
    const int last = contact->GetManifold()->pointCount - 1;
    const Vec2 normal = FromNative(manifold.normal);
    const float depth = -std::min(manifold.separations[0], manifold.separations[last]);
    // The normal points from A to B, hence the flipped sign when B is the one-way collider.
    if (IsSeam(*contact, normal) || (a.collider->IsOneWay() && !LandsOn(fixtureA, fixtureB, normal, depth)) ||
        (b.collider->IsOneWay() && !LandsOn(fixtureB, fixtureA, -normal, depth))) {
        // Box2D enables the contact again at its next update, so this is decided anew each step.
        // Returning here also keeps the contact from being recorded.
        return contact->SetEnabled(false);
    }

    const PhysicsMaterial materialA = a.collider->MaterialOn(a.body);
    const PhysicsMaterial materialB = b.collider->MaterialOn(b.body);
    // Set at every step, so a changed material takes effect on contacts that already exist.
    // Frictions of 0.4 and 0.9 give 0.6.
    contact->SetFriction(b2MixFriction(materialA.friction, materialB.friction));
    contact->SetRestitution(b2MixRestitution(materialA.bounce, materialB.bounce));
    // Records the midpoint of the two points, or the point itself if there is just one.
    m_contacts.AddSolid(a, b, FromNative(manifold.points[0] + manifold.points[last]) / 2, normal);
}

}  // namespace stone
