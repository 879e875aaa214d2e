#pragma once

#include "engine/ui/button.h"

namespace stone {

/// Keeps one of the toggles below it on: switching one on switches the others off first.
class ToggleGroup : public Component {
public:
    static void Describe(Schema<ToggleGroup>& schema);
};

/// A button that a tap flips. `onChange` also answers changes made by code; `onClick` answers taps only, after the
/// flip.
class Toggle : public Button {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return m_on; }
    /// Does nothing when the toggle is already that way.
    void SetOn(bool on);

    std::vector<Binding> onChange;  ///< Handlers take nothing or the `Toggle&`.

private:
    void OnAuthor() override { ShowState(); }
    void OnClick() override;
    void ShowState() const;

    bool m_on = false;
    Ref<Object> m_whenOn;
    Ref<Object> m_whenOff;
};

}  // namespace stone
