/*
 * Keeps the Box2D fixtures of one collider in line with its shape, layer and placement. `Fit`
 * works out where the collider lies on its body and, if anything differs from last time, removes
 * the old fixtures and builds new ones. Outlines become chains on fixed bodies; everything else is
 * built from convex pieces. Each fixture carries the address of its `Presence`, which is how the
 * solver's callbacks find the collider again.
 */
#include "engine/physics/solid.h"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/motion.h"

namespace stone {

namespace {

// Smaller differences in placement count as rounding and do not rebuild the fixtures.
constexpr float kRounding = 1e-3f;
/// A body that shrinks to nothing keeps this much of its shape, so that it does not drop through the floor.
constexpr float kLeastScale = 0.1f;
/// Box2D refuses shorter sides.
constexpr float kLeastSide = 2 * b2_linearSlop;

bool IsNear(const Affine& a, const Affine& b) {
    return Distance(a.xAxis, b.xAxis) + Distance(a.yAxis, b.yAxis) + Distance(a.origin, b.origin) < kRounding;
}

// Each short axis is put back along the body's own axis with its sign kept, so a mirrored shape
// stays mirrored: (-0.02, 0) becomes (-0.1, 0).
Affine Uncollapsed(Affine placement) {
    if (placement.xAxis.Length() < kLeastScale) placement.xAxis = {kLeastScale * Sign(placement.xAxis.x), 0};
    if (placement.yAxis.Length() < kLeastScale) placement.yAxis = {0, kLeastScale * Sign(placement.yAxis.y)};
    return placement;
}

}  // namespace

// Exactly one of `m_motion` and `m_fixedBody` is set. `m_motion` is declared first, so it is
// already filled when the choice is made.
Solid::Solid(b2World& world, Presence& presence, std::shared_ptr<Motion> motion)
    : m_presence(presence), m_motion(std::move(motion)), m_fixedBody(m_motion ? nullptr : MakeNativeBody(world)) {}

// The body of a motion can outlive this object, so its fixtures have to be removed by hand.
Solid::~Solid() {
    Clear();
}

Presence& Solid::PresenceOf(b2Fixture& fixture) {
    // Box2D keeps a fixture's user data as an integer.
    return *reinterpret_cast<Presence*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

b2Body& Solid::Body() const {
    return m_motion ? m_motion->Native() : *m_fixedBody;
}

void Solid::Fit() {
    const Collider& collider = *m_presence.collider;
    const Object& frame = m_motion ? m_presence.body->Owner() : collider.Owner();
    if (m_fixedBody) m_fixedBody->SetTransform(ToNative(frame.Position()), Radians(frame.Rotation()));

    // The frame is taken without its scale, which therefore stays in the placement and ends up in
    // the points. With the body at (3, 0), the collider's object at (4, 0) and an offset of (0,
    // 1), unrotated and unscaled, the origin on the body is (1, 1).
    const Affine toBody = Affine::From(frame.Position(), frame.Rotation(), {1, 1}).Inverse();
    const Affine objectOnBody = toBody * collider.Owner().Placement();
    const Affine onBody = (m_motion ? Uncollapsed(objectOnBody) : objectOnBody) * Affine{.origin = collider.Offset()};
    // Rebuilding would discard the contacts Box2D holds, so unchanged fixtures stay. A new layer
    // does need new ones, because Box2D consults the filter when it pairs fixtures, not at every
    // step.
    if (m_revision == collider.m_revision && m_layer == m_presence.layer && IsNear(onBody, m_onBody)) return;
    m_onBody = onBody;
    m_revision = collider.m_revision;
    m_layer = m_presence.layer;

    Clear();
    // Chains have no mass or inside, so moving bodies are built from pieces instead.
    const std::vector<PointList> outlines = m_fixedBody ? collider.Outlines() : std::vector<PointList>{};
    for (const PointList& outline : outlines) AddOutline(outline);
    if (!outlines.empty()) return;
    for (const Convex& piece : collider.LocalPieces()) AddPiece(piece.Placed(onBody));
}

void Solid::Clear() {
    for (b2Fixture* fixture : m_fixtures) Body().DestroyFixture(fixture);
    m_fixtures.clear();
    // Box2D recomputes a body's mass when fixtures go, so the motion must forget the mass it
    // applied.
    if (m_motion) m_motion->OnShapesChanged();
}

void Solid::AddPiece(const Convex& piece) {
    const Vec2 first = piece.points[0];
    const Vec2 last = piece.Points().back();
    if (piece.radius > 0) {
        b2CircleShape circle;
        circle.m_radius = piece.radius;
        for (const Vec2 center : piece.Points()) {
            circle.m_p = ToNative(center);
            AddShape(circle);
        }
        const Vec2 side = (last - first).Normalized().Rotated(90) * piece.radius;
        // Fills the space between the two circles. Points (0, -0.5) and (0, 0.5) with radius 0.5
        // give a 1 by 1 square, added as a piece without radius. If the points coincide, the area
        // test below drops it.
        if (piece.count == 2) AddPiece({first - side, last - side, last + side, first + side});
    } else if (piece.count == 2 && Distance(first, last) > kLeastSide) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToNative(first), ToNative(last));
        AddShape(edge);
    } else if (std::abs(SignedArea(piece.Points())) > kLeastSide * piece.Bounds().Size().Length()) {
        std::array<b2Vec2, Convex::kMaxPoints> corners;
        std::ranges::transform(piece.Points(), corners.begin(), [](Vec2 point) { return ToNative(point); });
        b2PolygonShape polygon;
        polygon.Set(corners.data(), piece.count);
        AddShape(polygon);
    }
}

void Solid::AddOutline(const PointList& outline) {
    std::vector<b2Vec2> corners;
    for (const Vec2 point : outline) {
        const b2Vec2 corner = ToNative(m_onBody.Point(point));
        const auto isApart = [&corner](b2Vec2 other) { return (corner - other).Length() > kLeastSide; };
        // The first corner is checked as well as the last one kept, because the loop closes with a
        // side between them.
        if (corners.empty() || (isApart(corners.front()) && isApart(corners.back()))) corners.push_back(corner);
    }
    if (corners.size() < 3) return;
    // Mirroring reverses the winding, and with it the side on which the loop collides.
    if (m_onBody.Determinant() < 0) std::ranges::reverse(corners);
    b2ChainShape chain;
    chain.CreateLoop(corners.data(), static_cast<int>(corners.size()));
    AddShape(chain);
}

void Solid::AddShape(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&m_presence);
    m_fixtures.push_back(Body().CreateFixture(&definition));
}

}  // namespace stone
