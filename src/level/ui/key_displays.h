#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

class CanvasGroup;
class Figure;
class Image;
class Label;
struct Sprite;

/// The door keys that the hero holds: an icon, with a number from the second key on.
class KeyBadge : public Component {
public:
    static void Describe(Schema<KeyBadge>& schema);

    /// A key that was picked up is counted when the sparkle has played.
    void Show(int count);
    Object& Icon() const { return *m_keyTarget; }

private:
    void Redraw();

    Ref<Object> m_keyTarget;
    Ref<Figure> m_effectKey;
    Ref<Label> m_textKey;
    int m_keyQuantity = 0;
};

/// A row of slots for treasure keys.
class TreasureKeyStrip : public Component {
public:
    static void Describe(Schema<TreasureKeyStrip>& schema);

    /// Fills the first `total` slots. The last key flies in from `itemPos`, if given, and the strip then fades away.
    void Show(int total, std::optional<Vec2> itemPos = {}, int direction = 0);
    // Both stop a running fade.
    void SetAlpha(float alpha);
    void FadeTo(float alpha);

private:
    void OnAuthor() override;
    void DrawSlot(Image& slot, bool filled) const;
    Routine ICollectKey(Ref<Image> slot, Vec2 itemPos, int direction);

    Ref<CanvasGroup> m_group;
    Ref<Object> m_keys;
    Ref<Image> m_keyTemp;
    std::vector<const Sprite*> m_spriteKeys;  ///< Filled, empty
    RoutineHandle m_flight;
};

}  // namespace stone
