#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace stone {

/// The rectangle of an interface object, tied to its parent's. The object's origin is the rectangle's pivot.
///
/// The object's local position and the anchored position are two views of one place: whichever was written last holds,
/// and the anchored one is what stays when the parent changes size.
class RectTransform : public Component {
public:
    /// Fractions of the parent's rectangle. Where they differ on an axis, the rectangle stretches with its parent.
    struct Anchors {
        Vec2 Middle() const { return (min + max) / 2; }

        Vec2 min{0.5f, 0.5f};
        Vec2 max{0.5f, 0.5f};
    };
    struct PivotPoint {
        Vec2 fraction;
    };
    /// The two views of the place, as they stood when they last agreed.
    struct Place {
        Vec2 anchored;
        Vec2 local;
    };

    static void Describe(Schema<RectTransform>& schema);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// What is added to the distance between the anchors: the size itself, on an axis that does not stretch.
    Vec2 SizeOffset() const { return m_sizeOffset; }
    void SetSizeOffset(Vec2 offset) { m_sizeOffset = offset; }
    bool Stretches() const { return m_anchors.min != m_anchors.max; }
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// A fraction of the rectangle. Unless it is authored it lies at the anchors, so that a corner is placed by its
    /// corner.
    Vec2 Pivot() const { return m_pivot ? m_pivot->fraction : m_anchors.Middle(); }

    /// In the object's own coordinates.
    Rect Area() const;
    /// The box around the rectangle as it stands now, at any time scale: the collider of an interface object.
    Rect SceneBounds() const { return Owner().Placement().Bounds(Area()); }
    bool Overlaps(const RectTransform& other) const { return SceneBounds().Overlaps(other.SceneBounds()); }

    /// Brings the object's local position up to date with the parent's rectangle. The canvas does this every frame.
    void Settle() { SetAnchoredPosition(AnchoredPosition()); }
    /// For layouts: moves the object only when its slot has changed, so that it can be animated in between.
    void TakeSlot(Vec2 localPosition);

    bool clips = false;  ///< What lies below it is drawn and touched only inside the rectangle.
    bool loose = false;  ///< The parent's layout leaves it alone.

private:
    void OnBuilt() override { Settle(); }
    Rect ParentArea() const;
    Vec2 AnchorPoint() const;

    Anchors m_anchors;
    std::optional<PivotPoint> m_pivot;
    Place m_place;
    Vec2 m_sizeOffset;
    std::optional<Vec2> m_slot;
};

namespace tween {

// Like the other moves, these have the object as their target.
Tween AnchoredMoveX(RectTransform& rect, float x, float duration);
Tween AnchoredMoveY(RectTransform& rect, float y, float duration);
Tween SizeOffset(RectTransform& rect, Vec2 end, float duration);

}  // namespace tween
}  // namespace stone
