/*
 * Works out whether a control may act and where it catches touches, from its own fields and its
 * object's other components.
 */
#include "engine/ui/control.h"

#include "engine/scene/schema.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace stone {

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::interactable);
    schema.Field("reach", &Control::reach);
}

bool Control::IsInteractable() const {
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        if (const auto* group = object->Get<CanvasGroup>(); group && !group->interactable) return false;
    }
    return interactable;
}

// A rectangle wins over an image. With a `reach` of 10, an area of 100 x 40 catches touches over
// 120 x 60.
Rect Control::TouchArea() const {
    Rect area;
    if (const auto* rect = Get<RectTransform>()) {
        area = rect->Area();
    } else if (const auto* image = Get<Image>()) {
        area = image->Area();
    }
    return {area.min - Vec2{reach, reach}, area.max + Vec2{reach, reach}};
}

}  // namespace stone
