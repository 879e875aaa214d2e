/*
 * Turns the settings of each collider type into convex pieces in its own space, rounded ones being
 * points with a radius. Polygons also offer their outlines, which `Solid` prefers for colliders
 * without a body.
 */
#include "engine/physics/shapes.h"

#include "engine/scene/schema.h"

namespace stone {

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("size", &BoxCollider::m_size);
}

void BoxCollider::AddPieces(std::vector<Convex>& pieces) const {
    pieces.push_back(Convex::Box(Rect::Around({}, m_size)));
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("radius", &CircleCollider::m_radius);
}

void CircleCollider::AddPieces(std::vector<Convex>& pieces) const {
    pieces.push_back(Convex({Vec2{}}, std::abs(m_radius)));
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("size", &CapsuleCollider::m_size);
}

void CapsuleCollider::AddPieces(std::vector<Convex>& pieces) const {
    const float radius = std::min(m_size.x, m_size.y) / 2;
    // A 1 by 2 capsule has radius 0.5 and points at (0, -0.5) and (0, 0.5). For a square size both
    // points fall on the centre, which leaves a circle.
    const Vec2 end = m_size / 2 - Vec2{radius, radius};
    pieces.push_back(Convex({-end, end}, radius));
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
    schema.Extends<Collider>();
    schema.Field("paths", &PolygonCollider::m_paths);
}

void PolygonCollider::AddPieces(std::vector<Convex>& pieces) const {
    for (const PointList& path : m_paths) Decompose(path, pieces);
}

std::vector<PointList> PolygonCollider::Outlines() const {
    std::vector<PointList> outlines = m_paths;
    for (PointList& outline : outlines) {
        // Turns clockwise paths around, because the Box2D loops made from them collide on one side
        // only.
        if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    }
    return outlines;
}

}  // namespace stone
