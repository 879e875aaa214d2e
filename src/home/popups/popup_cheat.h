#pragma once

#include "engine/scene/component.h"

namespace stone {

class TextInput;

/// The developer popup: jumps to a campaign level, or to a difficulty of a challenge level.
class PopupCheat : public Component {
public:
    static void Describe(Schema<PopupCheat>& schema);

    void OkOnclick();
    void OkChallengeOnclick();
    void CloseOnlick() { SetActive(false); }

private:
    void ReloadScene();

    Ref<TextInput> m_level;
    Ref<TextInput> m_levelChallenge;
    Ref<TextInput> m_levelChallengeDifficulty;
};

}  // namespace stone
