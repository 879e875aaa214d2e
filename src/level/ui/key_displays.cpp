/*
 * Shows door keys as a badge with a number, and treasure keys as a row of slots. Both delay the
 * final look of a gained key until its animation ends. The strip has a single flying key that
 * every flight reuses, so a new flight replaces the one before.
 */
#include "level/ui/key_displays.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/figure.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/ui/flight.h"

namespace stone {

void KeyBadge::Describe(Schema<KeyBadge>& schema) {
    schema.Field("m_keyTarget", &KeyBadge::m_keyTarget).Required();
    schema.Field("m_effectKey", &KeyBadge::m_effectKey).Required();
    schema.Field("m_textKey", &KeyBadge::m_textKey).Required();
}

void KeyBadge::Show(int count) {
    // Only a drop counts as use: going from 2 to 1 redraws at once, while 1 to 2, or an unchanged
    // count, plays the effect first.
    const bool used = count < m_keyQuantity;
    // Stored before the effect, since Redraw reads the member: a key spent during the sparkle
    // stays spent when the callback runs.
    m_keyQuantity = count;
    if (used) {
        Redraw();
        return;
    }
    m_effectKey->SetActive(true);
    m_effectKey->Play("animation").OnComplete(this, [this] {
        m_effectKey->SetActive(false);
        Redraw();
    });
}

void KeyBadge::Redraw() {
    m_keyTarget->SetActive(m_keyQuantity > 0);
    m_textKey->SetActive(m_keyQuantity > 1);
    m_textKey->text = fmt::format("X{}", m_keyQuantity);
}

void TreasureKeyStrip::Describe(Schema<TreasureKeyStrip>& schema) {
    schema.Field("m_group", &TreasureKeyStrip::m_group).Required();
    schema.Field("m_keys", &TreasureKeyStrip::m_keys).Required();
    schema.Field("m_keyTemp", &TreasureKeyStrip::m_keyTemp).Required();
    schema.Field("m_spriteKeys", &TreasureKeyStrip::m_spriteKeys);
}

void TreasureKeyStrip::OnAuthor() {
    // DrawSlot picks index 0 or 1 without checking the size.
    if (m_spriteKeys.size() != 2) Refuse("m_spriteKeys needs a filled and an empty key");
}

void TreasureKeyStrip::Show(int total, std::optional<Vec2> itemPos, int direction) {
    const int slots = m_keys->ChildCount();
    for (int i = 0; i < slots; ++i) DrawSlot(m_keys->ChildAt(i).Require<Image>(), i < total);

    // With 3 slots a total of 5 sends the key to index 2. A total of 0 starts no flight, as there
    // is no last filled slot.
    const int filled = std::min(total, slots);
    if (!itemPos || filled <= 0) return;
    // The loop above has already drawn the slot of an interrupted flight as filled, so replacing
    // that flight leaves no gap.
    Restart(m_flight, ICollectKey(m_keys->ChildAt(filled - 1).Require<Image>(), *itemPos, direction));
}

void TreasureKeyStrip::SetAlpha(float alpha) {
    tween::Kill(*m_group);
    m_group->alpha = alpha;
}

void TreasureKeyStrip::FadeTo(float alpha) {
    tween::Kill(*m_group);
    tween::Fade(*m_group, alpha, 0.5f);
}

void TreasureKeyStrip::DrawSlot(Image& slot, bool filled) const {
    slot.SetSpriteAtNativeSize(m_spriteKeys[filled ? 0 : 1]);
}

Routine TreasureKeyStrip::ICollectKey(Ref<Image> slot, Vec2 itemPos, int direction) {
    // Show has just filled this slot, so it is emptied until the key lands.
    DrawSlot(*slot, false);
    Object& key = m_keyTemp->Owner();
    // An interrupted flight may leave tweens on both the object and its image, and these would
    // disturb the new one.
    tween::Kill(key);
    tween::Kill(*m_keyTemp);
    m_keyTemp->SetAlpha(1);
    key.SetPosition(itemPos);
    key.SetLocalScale(0);
    key.SetActive(true);

    co_await FlyToCounter(key, key.Parent()->ToLocal(slot->Position()), direction);
    DrawSlot(*slot, true);
    co_await Dissolve(m_keyTemp, 2);
    key.SetActive(false);
    FadeTo(0);
}

}  // namespace stone
