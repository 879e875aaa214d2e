/*
 * Shows an optional object while the area is touched, and calls the authored handlers.
 */
#include "engine/ui/pointer_area.h"

#include "engine/scene/schema.h"

namespace stone {

void PointerArea::Describe(Schema<PointerArea>& schema) {
    schema.Extends<Control>();
    schema.Field("onEnter", &PointerArea::onEnter);
    schema.Field("onExit", &PointerArea::onExit);
    schema.Field("onClick", &PointerArea::onClick);
    schema.Field("whenTouched", &PointerArea::m_whenTouched);
}

void PointerArea::OnEnter() {
    // Switched before the handlers run, so they find the object already in its new state.
    if (m_whenTouched) m_whenTouched->SetActive(true);
    CallAll(onEnter);
}

void PointerArea::OnExit() {
    if (m_whenTouched) m_whenTouched->SetActive(false);
    CallAll(onExit);
}

}  // namespace stone
