/*
 * Lists a card for each valid challenge level, and rebuilds the list when the popup is enabled or
 * the levels are reset. OnEnable fills the list, then starts a routine that checks every second
 * for a due reset and refreshes the countdown. Cards take their state as they are built, which is
 * why a reset replaces them instead of updating them.
 */
#include "challenge/popups/popup_select_challenge.h"

#include <fmt/format.h>

#include "challenge/challenge_controller.h"
#include "challenge/popups/item_level_challenge.h"
#include "core/config/config_loader.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "home/widgets/click.h"
#include "home/widgets/countdown.h"

namespace stone {

namespace {

constexpr auto FORMAT_RESET_TIME = "RESET IN {0}";

}  // namespace

void PopupSelectChallenge::Describe(Schema<PopupSelectChallenge>& schema) {
    schema.Field("m_textTimeReset", &PopupSelectChallenge::m_textTimeReset).Required();
    schema.Field("m_content", &PopupSelectChallenge::m_content).Required();
    schema.Field("m_item", &PopupSelectChallenge::m_item).Required();
    schema.Handler("CloseOnclick", &PopupSelectChallenge::CloseOnclick);
}

void PopupSelectChallenge::OnEnable() {
    OnDisplay();
    Start(ScheduledResetChallenge());
}

void PopupSelectChallenge::OnDisplay() {
    MainController::ShowTutorialUnlockNewMode(false);
    // The old cards go at once, so that a rebuilt list does not show them beside the new ones.
    for (Object* card : m_content->Children()) DestroyNow(card);
    for (const ChallengeLevelInfo& info : ConfigLoader::instance->challenges->challengeLevel) {
        const auto level = ParseNumber<int>(info.level);
        // The number must print back to the same text. "07" parses as 7 but prints as "7", and the
        // card looks its entry up by the printed form, so such an entry is skipped.
        if (!level || std::to_string(*level) != info.level) {
            log::Error("the challenge level '{}' is not a plain number", info.level);
            continue;
        }
        ItemLevelChallenge& card = Clone(m_item, m_content.Get());
        card.Owner().SetName("card-" + info.level);
        card.SetActive(true);
        card.OnInitialized(*level, MainModel::tutorialChallengeLevel);
    }
    // Has to follow the loop: on the very first showing the cards must still be given false.
    CheckTutorialChallenge();
}

void PopupSelectChallenge::CheckTutorialChallenge() {
    if (MainModel::tutorialChallengeLevel) return;
    MainModel::tutorialChallengeLevel = true;
    MainModel::SaveAllInfo();
}

Routine PopupSelectChallenge::ScheduledResetChallenge() {
    for (;;) {
        // Comes before the text is written, so the countdown already belongs to the new period
        // after a reset.
        if (ChallengeController::RefreshChallengeLevelsWhenDue()) OnDisplay();
        m_textTimeReset->text = fmt::format(FORMAT_RESET_TIME, HoursText(ChallengeController::SecondsToReset()));
        co_await Seconds(1);
    }
}

void PopupSelectChallenge::CloseOnclick() {
    PlayClick();
    MainController::ClosePopup(PopupType::SelectLevelChallenge);
}

}  // namespace stone
