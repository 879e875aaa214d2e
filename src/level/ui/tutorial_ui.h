#pragma once

#include "engine/scene/component.h"

namespace stone {

/// Explains the controls while the hero stands still. The close button comes only once there has been time to read.
class TutorialUI : public Component {
public:
    static void Describe(Schema<TutorialUI>& schema);

private:
    void OnCreate() override;
    void OnShowTutorial();
    void CloseOnclick();

    Ref<Object> m_panel;
    Ref<Object> m_content;
    Ref<Object> m_buttonClose;
    float m_timeDelay = 3;
};

}  // namespace stone
