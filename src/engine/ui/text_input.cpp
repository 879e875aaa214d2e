/*
 * Edits a line of UTF-8 text while focused and shows it in a label, with a blinking caret. Each
 * update first settles the focus, then reads the keys, then draws, so the label shows this frame's
 * typing.
 */
#include "engine/ui/text_input.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"

namespace stone {
namespace {

constexpr float kBlinkSeconds = 1;

bool StartsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx, and other bytes start a character.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty()) {
        // Read before the byte is popped; a two-byte character loses its continuation byte, then
        // its first byte.
        const bool whole = StartsCharacter(text.back());
        text.pop_back();
        if (whole) return;
    }
}

}  // namespace

void TextInput::Describe(Schema<TextInput>& schema) {
    schema.Extends<Control>();
    schema.Field("text", &TextInput::text);
    schema.Field("label", &TextInput::m_label).Required();
    schema.Field("placeholder", &TextInput::m_placeholder);
    schema.Field("maxLength", &TextInput::m_maxLength).Positive();
}

void TextInput::OnUpdate() {
    const bool touchLanded =
        std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == Touch::Phase::Began; });
    if (touchLanded && !IsPressed()) m_focused = false;
    if (m_focused) ReadKeys();

    const bool caret = m_focused && std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2;
    // The caret goes only into the label, never into the text itself.
    m_label->text = caret ? text + "|" : text;
    if (m_placeholder) m_placeholder->SetActive(text.empty() && !m_focused);
}

void TextInput::ReadKeys() {
    text += Input::TypedText();
    while (std::ranges::count_if(text, StartsCharacter) > m_maxLength) DropLastCharacter(text);
    if (Input::WentDown(Key::Backspace)) DropLastCharacter(text);
    if (Input::WentDown(Key::Escape) || Input::WentDown(Key::Enter)) m_focused = false;
}

}  // namespace stone
