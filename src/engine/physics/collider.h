#pragma once

#include <optional>
#include <vector>

#include "engine/physics/convex.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace stone {

class RigidBody;
struct Presence;

/// A shape on an object: solid, or a trigger that only reports what overlaps it. It belongs to the nearest `RigidBody`
/// at or above its object, and follows its transform when there is none. The shapes are in "engine/physics/shapes.h".
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    bool IsTrigger() const { return m_trigger; }
    /// A swept trigger also meets what it passed between two steps, nearest first.
    bool IsSwept() const { return m_swept; }
    /// A one-way collider stops bodies and casts only when they come from above.
    bool IsOneWay() const { return m_oneWay; }
    void SetOneWay(bool oneWay) { m_oneWay = oneWay; }
    /// The layer of its object, unless it was given one of its own.
    Layer GetLayer() const { return m_layer.value_or(Owner().GetLayer()); }
    const std::string& Tag() const { return Owner().Tag(); }
    RigidBody* Body() const;

    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset) { Reshape(m_offset, offset); }

    /// Its own material, else that of its body, else the default.
    PhysicsMaterial Material() const { return MaterialOn(Body()); }
    void SetMaterial(PhysicsMaterial material) { m_material = material; }

    // Geometry in scene coordinates, from the transforms as they are now: valid when disabled and at time scale 0.
    Rect Bounds() const;
    bool Overlaps(const Collider& other) const;
    const std::vector<Convex>& Pieces() const;

protected:
    /// Writes a field that the shape depends on.
    template <class T>
    void Reshape(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        ++m_revision;
    }

private:
    friend class ColliderIndex;
    friend class Solid;
    friend class Solver;

    /// The filled shape, around the offset.
    virtual void AddPieces(std::vector<Convex>& pieces) const = 0;
    /// Counter-clockwise loops that stand in for the pieces as fixed ground, which then has no seams to snag on.
    virtual std::vector<PointList> Outlines() const { return {}; }

    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    PhysicsMaterial MaterialOn(const RigidBody* body) const;
    const std::vector<Convex>& LocalPieces() const;
    Affine ShapePlacement() const { return Owner().Placement() * Affine{.origin = m_offset}; }

    Vec2 m_offset;
    std::optional<Layer> m_layer;
    std::optional<PhysicsMaterial> m_material;
    bool m_trigger = false;
    bool m_swept = false;
    bool m_oneWay = false;

    Presence* m_presence = nullptr;  ///< Set while the collider is in the scene.
    std::uint32_t m_revision = 1;
    mutable std::uint32_t m_localRevision = 0;
    mutable std::uint32_t m_sceneRevision = 0;
    mutable std::uint32_t m_sceneStamp = 0;
    mutable std::vector<Convex> m_localPieces;
    mutable std::vector<Convex> m_scenePieces;
};

}  // namespace stone
