#pragma once

#include "engine/scene/component.h"

namespace stone {

class ItemLevelChallenge;
class Label;

/// Lists the challenge levels, and counts down to the moment at which all of them start afresh.
class PopupSelectChallenge : public Component {
public:
    static void Describe(Schema<PopupSelectChallenge>& schema);

    void CloseOnclick();

private:
    void OnEnable() override;
    void OnDisplay();
    static void CheckTutorialChallenge();
    Routine ScheduledResetChallenge();

    Ref<Label> m_textTimeReset;
    Ref<Object> m_content;
    Ref<ItemLevelChallenge> m_item;
};

}  // namespace stone
