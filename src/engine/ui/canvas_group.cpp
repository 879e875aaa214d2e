/*
 * Gives the schema the names of a group's three settings and builds the tween that moves `alpha`
 * by reading and writing the group in place.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/schema.h"

namespace stone {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha);
    schema.Field("interactable", &CanvasGroup::interactable);
    schema.Field("blocks", &CanvasGroup::blocks);
}

Tween tween::Fade(CanvasGroup& group, float alpha, float duration) {
    return To(
        group, [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; }, alpha, duration);
}

}  // namespace stone
