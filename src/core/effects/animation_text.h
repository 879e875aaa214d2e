#pragma once

#include <string>

#include "engine/scene/component.h"

namespace stone {

class Label;

/// Writes a text into a label, one character at a time.
class AnimationText : public Component {
public:
    static void Describe(Schema<AnimationText>& schema);

    void WritingTextEffect();

private:
    Routine TextVisible();

    Ref<Label> m_textMeshPro;
    std::string m_textData = "new wave";
    RoutineHandle m_writing;
};

}  // namespace stone
