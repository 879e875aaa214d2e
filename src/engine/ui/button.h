#pragma once

#include "engine/input/input.h"
#include "engine/ui/control.h"

namespace stone {

/// Sinks under the finger, and is drawn grey while it is not `interactable`. Both are only its look: the object's
/// placement and colours are left to the game. Its `keys` click it as a tap would, only while a tap could reach it.
class Button : public Control {
public:
    static void Describe(Schema<Button>& schema);

    /// How far it is drawn sunk, from 0 to `sink`.
    float Depth() const { return m_depth * sink; }

    std::vector<Binding> onClick;  ///< Handlers take nothing or the `Button&`.
    std::vector<Key> keys;         ///< Each clicks it, as a tap would.
    Event<> clickEvent;            ///< Raised after `onClick`.
    float sink = 1;                ///< 0 for a backdrop or a whole card that should keep still.
    bool greys = true;

protected:
    void OnClick() override;

private:
    void OnUpdate() override;
    void OnDisable() override { m_depth = 0; }

    float m_depth = 0;
};

}  // namespace stone
