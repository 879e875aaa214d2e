/*
 * Flips a button between two states, shows the object for each, and keeps grouped toggles
 * exclusive.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/schema.h"

namespace stone {

void ToggleGroup::Describe(Schema<ToggleGroup>& /*schema*/) {}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Extends<Button>();
    schema.Field("isOn", &Toggle::m_on);
    schema.Field("whenOn", &Toggle::m_whenOn);
    schema.Field("whenOff", &Toggle::m_whenOff);
    schema.Field("onChange", &Toggle::onChange);
}

void Toggle::SetOn(bool on) {
    if (on == m_on) return;
    m_on = on;
    ShowState();
    if (const auto* group = Owner().GetInParents<ToggleGroup>(); group && on) {
        for (Toggle* other : group->Owner().GetAllInChildren<Toggle>(Search::All)) {
            // Toggles whose nearest group is another one, nested below this group, are left alone.
            // Switching off skips this branch, so the calls go no deeper.
            if (other != this && other->Owner().GetInParents<ToggleGroup>() == group) other->SetOn(false);
        }
    }
    CallAll(onChange, *this);
}

void Toggle::OnClick() {
    // In a group a tap can only switch on, so tapping the lit toggle changes nothing.
    SetOn(!m_on || Owner().GetInParents<ToggleGroup>() != nullptr);
    Button::OnClick();
}

void Toggle::ShowState() const {
    if (m_whenOn) m_whenOn->SetActive(m_on);
    if (m_whenOff) m_whenOff->SetActive(!m_on);
}

}  // namespace stone
