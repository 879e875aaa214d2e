#pragma once

#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace stone {

/// Places the level under its own object when the rules ask for it, and stores the progress when the level is won.
class LevelManager : public Component {
private:
    void OnCreate() override;

    void OnLoadMap();
    Routine StartLevel();
    Routine StartLevelChallenge();
    void OnFinish();

    int m_levelStart = 0;  ///< The number of the campaign or challenge level being played.
    ChallengeType m_difficulty = ChallengeType::Easy;
};

}  // namespace stone
