/*
 * Reveals a label's text by raising its count of visible characters on a timer.
 */
#include "core/effects/animation_text.h"

#include "engine/render/font.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"

namespace stone {
namespace {

constexpr float kCharacterTime = 0.05f;

}  // namespace

void AnimationText::Describe(Schema<AnimationText>& schema) {
    schema.Field("m_textMeshPro", &AnimationText::m_textMeshPro).Required();
    schema.Field("m_textData", &AnimationText::m_textData);
}

void AnimationText::WritingTextEffect() {
    m_textMeshPro->text = m_textData;
    Restart(m_writing, TextVisible());
}

Routine AnimationText::TextVisible() {
    // Counts decoded characters, not bytes, to match visibleCharacters. The default "new wave" has
    // 8 and takes about 0.4 seconds.
    const int length = static_cast<int>(DecodeUtf8(m_textData).size());
    m_textMeshPro->visibleCharacters = 0;
    // The label's own count drives the loop, so changing it elsewhere shortens or lengthens the
    // writing.
    while (m_textMeshPro->visibleCharacters < length) {
        co_await Seconds(kCharacterTime);
        ++m_textMeshPro->visibleCharacters;
    }
}

}  // namespace stone
