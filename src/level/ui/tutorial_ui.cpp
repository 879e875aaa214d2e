/*
 * Opens the panel on the tutorial event and stops the hero, then lets him go once the panel has
 * been closed. The close button is hidden at both ends and appears only after m_timeDelay.
 */
#include "level/ui/tutorial_ui.h"

#include "core/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"

namespace stone {
namespace {

constexpr float kScaleSeconds = 0.25f;

}  // namespace

void TutorialUI::Describe(Schema<TutorialUI>& schema) {
    schema.Field("m_panel", &TutorialUI::m_panel).Required();
    schema.Field("m_content", &TutorialUI::m_content).Required();
    schema.Field("m_buttonClose", &TutorialUI::m_buttonClose).Required();
    schema.Field("m_timeDelay", &TutorialUI::m_timeDelay);
    schema.Handler("CloseOnclick", &TutorialUI::CloseOnclick);
}

void TutorialUI::OnCreate() {
    Listen(GameController::showTutorialEvent, &TutorialUI::OnShowTutorial);
}

void TutorialUI::OnShowTutorial() {
    m_buttonClose->SetActive(false);
    // Set before the panel becomes active, so it does not appear at full size first.
    m_content->SetLocalScale(0);
    m_panel->SetActive(true);
    tween::Scale(m_content, 1, kScaleSeconds).Ease(Ease::OutBack);
    GameController::StopPlayer();
    After(m_timeDelay, [this] { m_buttonClose->SetActive(true); });
}

void TutorialUI::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Hidden at once, so a second click cannot start another close while the content shrinks.
    m_buttonClose->SetActive(false);
    tween::Scale(m_content, 0, kScaleSeconds).Ease(Ease::InBack).OnComplete(this, [this] {
        m_panel->SetActive(false);
        GameController::ResumePlayer();
    });
}

}  // namespace stone
