/*
 * Keeps a collider's convex pieces in two caches, one in its own coordinates and one in the
 * scene's, and answers bounds and overlaps from the second. `Reshape` raises the revision that
 * outdates both; a move of the object outdates only the second. The lifecycle hooks put the
 * collider into the physics index and take it out.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

void PhysicsMaterial::Describe(Schema<PhysicsMaterial>& schema) {
    schema.Field("friction", &PhysicsMaterial::friction);
    schema.Field("bounce", &PhysicsMaterial::bounce);
}

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("offset", &Collider::m_offset);
    schema.Field("layer", &Collider::m_layer);
    schema.Field("material", &Collider::m_material);
    schema.Field("trigger", &Collider::m_trigger);
    schema.Field("swept", &Collider::m_swept);
    schema.Field("oneWay", &Collider::m_oneWay);
}

RigidBody* Collider::Body() const {
    return Owner().GetInParents<RigidBody>();
}

PhysicsMaterial Collider::MaterialOn(const RigidBody* body) const {
    return m_material.value_or(body ? body->Material() : PhysicsMaterial{});
}

Rect Collider::Bounds() const {
    const std::vector<Convex>& pieces = Pieces();
    // Without pieces there is no first box to grow from, so the placed offset stands in.
    if (pieces.empty()) return Rect::Around(ShapePlacement().origin, {});
    Rect bounds = pieces.front().Bounds();
    for (const Convex& piece : std::span(pieces).subspan(1)) {
        const Rect box = piece.Bounds();
        bounds = bounds.Including(box.min).Including(box.max);
    }
    return bounds;
}

bool Collider::Overlaps(const Collider& other) const {
    return std::ranges::any_of(Pieces(), [&](const Convex& own) {
        return std::ranges::any_of(other.Pieces(), [&](const Convex& theirs) { return Overlap(own, theirs); });
    });
}

// Checked on each call, so no one has to announce a move. A rebuild refills the same vector, so
// references to single pieces must not be kept past a later call.
const std::vector<Convex>& Collider::Pieces() const {
    const std::uint32_t stamp = Owner().PlacementStamp();
    if (m_sceneStamp != stamp || m_sceneRevision != m_revision) {
        m_sceneStamp = stamp;
        m_sceneRevision = m_revision;
        const Affine placement = ShapePlacement();
        m_scenePieces.clear();
        for (const Convex& piece : LocalPieces()) m_scenePieces.push_back(piece.Placed(placement));
    }
    return m_scenePieces;
}

const std::vector<Convex>& Collider::LocalPieces() const {
    // The revision starts at 1 and the cached one at 0, so the first call builds.
    if (m_localRevision != m_revision) {
        m_localRevision = m_revision;
        m_localPieces.clear();
        AddPieces(m_localPieces);
    }
    return m_localPieces;
}

// If `OnEnable` runs again later, `ColliderIndex::Add` returns at once, as the collider already
// has a presence.
void Collider::OnBuilt() {
    if (IsEnabled()) OnEnable();
}

void Collider::OnEnable() {
    Physics::Get().m_index->Add(*this);
}

void Collider::OnDisable() {
    Physics::Get().m_index->Remove(*this);
}

void Collider::OnDestroy() {
    if (!World::Get().IsClosing()) Physics::Get().m_contacts->EndAllOf(*this);
}

}  // namespace stone
