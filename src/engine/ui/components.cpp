/*
 * Hands the interface's component types to the registry that the caller passes in, through two
 * `Add` calls that differ in nothing but the types they list, and keeps no state of its own.
 */
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/modal_clip.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace stone {

void RegisterInterfaceComponents(Registry& registry) {
    registry.Add<Canvas, CanvasGroup, RectTransform, Layout, Image, Label, ModalClip>();
    registry.Add<Button, Toggle, ToggleGroup, PointerArea, TextInput, ScrollView, EndlessList>();
}

}  // namespace stone
