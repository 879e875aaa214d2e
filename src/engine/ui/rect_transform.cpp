/*
 * Derives a rectangle from its parent's area, its anchors, its pivot and a size offset, and keeps
 * the object's local position in step with the anchored one. Reading compares the object with the
 * remembered pair to learn which view was written last; writing renews the pair.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/schema.h"
#include "engine/ui/anchor_names.h"

namespace stone {

template <>
struct Codec<RectTransform::Anchors> {
    static void Read(RectTransform::Anchors& anchors, const Data& data, Object* /*scope*/) {
        anchors = ReadAnchors(data);
    }
};

template <>
struct Codec<RectTransform::Place> {
    static void Read(RectTransform::Place& place, const Data& data, Object* /*scope*/) {
        ReadPlain(place.anchored, data);
    }
};

template <>
struct Codec<RectTransform::PivotPoint> {
    static void Read(RectTransform::PivotPoint& pivot, const Data& data, Object* /*scope*/) {
        pivot.fraction = ReadAnchors(data).Middle();
    }
};

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field("anchor", &RectTransform::m_anchors);
    schema.Field("pivot", &RectTransform::m_pivot);
    schema.Field("at", &RectTransform::m_place);
    schema.Field("size", &RectTransform::m_sizeOffset);
    schema.Field("clips", &RectTransform::clips);
    schema.Field("loose", &RectTransform::loose);
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = Owner().LocalPosition();
    // Say anchored 10 and local 60 were stored, and the anchor point then moves from 50 to 100.
    // Local is still 60, so 10 is returned and Settle moves the object to 110. Had the game set
    // local to 80, the answer would be -20.
    return local == m_place.local ? m_place.anchored : local - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    m_place = {position, AnchorPoint() + position};
    if (m_place.local != Owner().LocalPosition()) Owner().SetLocalPosition(m_place.local);
}

Vec2 RectTransform::Size() const {
    if (!Stretches()) return m_sizeOffset;
    return ParentArea().Size() * (m_anchors.max - m_anchors.min) + m_sizeOffset;
}

void RectTransform::SetSize(Vec2 size) {
    // The inverse of Size: under a parent 200 wide, with anchors at 0 and 1, a width of 180 is
    // stored as -20.
    m_sizeOffset = size - ParentArea().Size() * (m_anchors.max - m_anchors.min);
}

Rect RectTransform::Area() const {
    const Vec2 size = Size();
    // The pivot is the origin, so a width of 100 with pivot 0.25 runs from -25 to 75.
    const Vec2 corner = -size * Pivot();
    return {corner, corner + size};
}

void RectTransform::TakeSlot(Vec2 localPosition) {
    const Vec2 slot = localPosition - AnchorPoint();
    // No slot is held before the first call, so that one goes through.
    if (slot == m_slot) return;
    m_slot = slot;
    SetAnchoredPosition(slot);
}

Rect RectTransform::ParentArea() const {
    const Object* parent = Owner().Parent();
    const RectTransform* rect = parent ? parent->GetInParents<RectTransform>() : nullptr;
    return rect ? rect->Area() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentArea();
    // On a stretched axis the pivot picks the point between the anchors: 0.2 and 0.6 with pivot
    // 0.5 give 0.4 of the parent.
    return parent.min + parent.Size() * (m_anchors.min + (m_anchors.max - m_anchors.min) * Pivot());
}

namespace tween {

Tween AnchoredMoveX(RectTransform& rect, float x, float duration) {
    return To(
        rect.Owner(), [&rect] { return rect.AnchoredPosition().x; }, [&rect](float at) { rect.SetAnchoredX(at); }, x,
        duration);
}

Tween AnchoredMoveY(RectTransform& rect, float y, float duration) {
    return To(
        rect.Owner(), [&rect] { return rect.AnchoredPosition().y; }, [&rect](float at) { rect.SetAnchoredY(at); }, y,
        duration);
}

Tween SizeOffset(RectTransform& rect, Vec2 end, float duration) {
    return To(
        rect.Owner(), [&rect] { return rect.SizeOffset(); }, [&rect](Vec2 size) { rect.SetSizeOffset(size); }, end,
        duration);
}

}  // namespace tween
}  // namespace stone
