/*
 * Lets a developer type a campaign level, or a challenge level with a difficulty, and stores it as
 * progress. Input that does not parse, or a negative level, is dropped without a message and the
 * popup stays open. Progress is written before ReloadScene, so the scene comes up again from the
 * new values.
 */
#include "home/popups/popup_cheat.h"

#include <algorithm>

#include "core/main_model.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/text_input.h"

namespace stone {

void PopupCheat::Describe(Schema<PopupCheat>& schema) {
    schema.Field("m_level", &PopupCheat::m_level).Required();
    schema.Field("m_levelChallenge", &PopupCheat::m_levelChallenge).Required();
    schema.Field("m_levelChallengeDifficulty", &PopupCheat::m_levelChallengeDifficulty).Required();
    schema.Handler("OkOnclick", &PopupCheat::OkOnclick);
    schema.Handler("OkChallengeOnclick", &PopupCheat::OkChallengeOnclick);
    schema.Handler("CloseOnlick", &PopupCheat::CloseOnlick);
}

void PopupCheat::OkOnclick() {
    const auto level = ParseNumber<int>(m_level->text);
    if (!level || *level < 0) return;
    // What is stored is one below the number typed: 12 stores 11.
    MainModel::SaveMapLevel(*level - 1);
    ReloadScene();
}

void PopupCheat::OkChallengeOnclick() {
    const auto level = ParseNumber<int>(m_levelChallenge->text);
    // Any whole number passes: 0 ends up as -1, 1 as 0, and both 2 and 7 as 1.
    const auto difficulty = ParseNumber<int>(m_levelChallengeDifficulty->text);
    if (!level || *level < 0 || !difficulty) return;
    log::Info("CHeck didf : {}", *difficulty);
    // What is stored is the last difficulty won, one below the one to play.
    MainModel::UpdateStarChallengeLevels(*level, static_cast<ChallengeType>(std::clamp(*difficulty, 0, 2) - 1));
    ReloadScene();
}

void PopupCheat::ReloadScene() {
    SetActive(false);
    World::Get().ChangeScene(World::Get().SceneName());
}

}  // namespace stone
