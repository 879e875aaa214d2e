#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace stone {

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { Reshape(m_size, size); }

private:
    void AddPieces(std::vector<Convex>& pieces) const override;

    Vec2 m_size{1, 1};
};

class CircleCollider : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    float Radius() const { return m_radius; }
    void SetRadius(float radius) { Reshape(m_radius, radius); }

private:
    void AddPieces(std::vector<Convex>& pieces) const override;

    float m_radius = 0.5f;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { Reshape(m_size, size); }

private:
    void AddPieces(std::vector<Convex>& pieces) const override;

    Vec2 m_size{1, 2};
};

/// One or more filled outlines, convex or not, of either winding. They may change every frame.
class PolygonCollider : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema);

    void SetPaths(std::vector<PointList> paths) { Reshape(m_paths, std::move(paths)); }
    /// Makes it a single outline.
    void SetPoints(PointList points) { SetPaths({std::move(points)}); }

private:
    void AddPieces(std::vector<Convex>& pieces) const override;
    std::vector<PointList> Outlines() const override;

    std::vector<PointList> m_paths;
};

}  // namespace stone
