#pragma once

#include <string>

#include "engine/ui/control.h"

namespace stone {

class Label;

/// One line of typed text. A tap gives it the keyboard; Enter, Escape or a touch elsewhere takes it away.
class TextInput : public Control {
public:
    static void Describe(Schema<TextInput>& schema);

    std::string text;

private:
    void OnPress(Vec2 /*point*/) override { m_focused = true; }
    void OnUpdate() override;
    void OnDisable() override { m_focused = false; }
    void ReadKeys();

    Ref<Label> m_label;
    Ref<Object> m_placeholder;
    int m_maxLength = 16;  ///< Characters
    bool m_focused = false;
};

}  // namespace stone
