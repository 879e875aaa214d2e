/*
 * Drives a circular mask from the game controller's events. A scene-in grows the circle from
 * nothing to wide open and then runs the caller's callback; a scene-out shrinks it to nothing and
 * then reports the scene as ready. Both start their coroutine through the same handle, m_motion,
 * and late in the frame m_focus is turned into the position of the mask. A separate image fades
 * for the transfer port, and its object is kept in a static so that IsPortMaskShown needs no
 * instance.
 */
#include "core/scene_transition.h"

#include "challenge/challenge_controller.h"
#include "core/game_asset_manager.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level/game_controller.h"

namespace stone {

namespace {

// Either way the circle rests a moment at the size of a spotlight. Sizes are canvas units.
constexpr float kSpotlight = 400;
constexpr float kWideOpen = 6270;
constexpr float kToSpotlightSeconds = 0.8f;
constexpr float kRestSeconds = 0.5f;
constexpr float kFromSpotlightSeconds = 0.5f;
constexpr float kPortFadeSeconds = 1;
constexpr Vec2 kHeroMiddle{0, 1};

// Back, Fail and Win lead home; Restart, Skip and NextLevel lead to the play scene again. The
// switch has no default, so the last return is reached only by a value outside these six.
SceneState NextScene(QuitGameReason reason) {
    switch (reason) {
        case QuitGameReason::Back:
        case QuitGameReason::Fail:
        case QuitGameReason::Win: return SceneState::Home;
        case QuitGameReason::Restart:
        case QuitGameReason::Skip:
        case QuitGameReason::NextLevel: return SceneState::Game;
    }
    return SceneState::Loading;
}

}  // namespace

void SceneTransition::Describe(Schema<SceneTransition>& schema) {
    schema.Field("m_canvas", &SceneTransition::m_canvas).Required();
    schema.Field("m_maskObject", &SceneTransition::m_maskObject).Required();
    schema.Field("m_mask", &SceneTransition::m_mask).Required();
    schema.Field("m_topMask", &SceneTransition::m_topMask).Required();
    schema.Field("m_botMask", &SceneTransition::m_botMask).Required();
    schema.Field("m_maskChallenge", &SceneTransition::m_maskChallenge).Required();
}

void SceneTransition::ActiveTopBotMask(bool active) {
    m_topMask->SetActive(active);
    m_botMask->SetActive(active);
}

void SceneTransition::OnCreate() {
    m_isSceneOut = false;
    Listen(GameController::onSceneInEvent, &SceneTransition::OnSceneIn);
    Listen(GameController::onSceneOutEvent, &SceneTransition::OnSceneOut);
    Listen(GameController::updatePosMaskEvent, &SceneTransition::OnUpdatePositionMask);
    Listen(ChallengeController::onActiveTransferPortEvent, &SceneTransition::OnTransferPort);
}

void SceneTransition::OnLateUpdate() {
    // Without a focus the mask stays where it is, and while the mask object is hidden there is
    // nothing to place.
    if (!m_focus || !m_maskObject->IsActiveSelf()) return;
    // The canvas travels with the camera, and the hero may have fallen out of view.
    const Vec2 limit = (m_canvas->Size() - Vec2{kSpotlight, kSpotlight}) / 2;
    // With a canvas 1920 wide, limit.x is (1920 - 400) / 2 = 760, so a circle of spotlight size
    // stays wholly in view. The canvas must measure at least 400 each way, because std::clamp
    // needs a lower bound that is not above the upper one.
    const Vec2 place = m_canvas->Owner().ToLocal(*m_focus);
    m_mask->SetAnchoredPosition({std::clamp(place.x, -limit.x, limit.x), std::clamp(place.y, -limit.y, limit.y)});
}

void SceneTransition::OnSceneIn(Vec2 point, GameCallback callback) {
    m_isSceneOut = false;
    m_focus = point;
    Restart(m_motion, IOpen(std::move(callback)));
}

void SceneTransition::OnSceneOut(QuitGameReason reason) {
    m_isSceneOut = true;
    const SceneState next = NextScene(reason);
    log::Info("== Check flow scene out: {} : {} - {}", EnumName(reason), EnumName(next),
              EnumName(MainModel::modePlaying));
    // Loading is asked for before the circle starts to close, so the two can overlap.
    GameAssetManager::api->LoadScene(next);
    // If no hero is found, m_focus keeps its last point and the circle closes there.
    if (const Object* hero = World::Get().FindWithTag(GameConstant::TAG_PLAYER)) {
        m_focus = hero->Position() + kHeroMiddle;
    }
    Restart(m_motion, IClose(reason));
}

void SceneTransition::OnUpdatePositionMask(Vec2 point) {
    // Positions that arrive while the mask is hidden are dropped; the next scene-in brings its own
    // point.
    if (m_maskObject->IsActiveSelf()) m_focus = point;
}

// False until the first transfer, since only OnTransferPort fills s_portMask.
bool SceneTransition::IsPortMaskShown() {
    return s_portMask && s_portMask->IsActive();
}

void SceneTransition::OnTransferPort(bool active) {
    s_portMask = m_maskChallenge->Owner();
    m_maskChallenge->SetActive(true);
    m_maskChallenge->blocks = true;
    // The image is put at the starting value of the coming fade, 0 before fading in and 1 before
    // fading out, whatever an earlier fade had reached.
    m_maskChallenge->SetAlpha(active ? 0 : 1);
    // Ends an earlier fade, so that two of them do not drive the same image.
    tween::Kill(*m_maskChallenge);
    if (active) {
        GameController::StopPlayer();
        tween::Fade(*m_maskChallenge, 1, kPortFadeSeconds).RealTime();
    } else {
        GameController::ResumePlayer();
        // The image keeps blocking during the whole fade-out and is released and hidden only on
        // completion, although the player is resumed at once.
        tween::Fade(*m_maskChallenge, 0, kPortFadeSeconds).RealTime().OnComplete(this, [this] {
            m_maskChallenge->blocks = false;
            m_maskChallenge->SetActive(false);
        });
    }
}

Routine SceneTransition::IOpen(GameCallback callback) {
    m_mask->SetActive(false);
    co_await EndOfFrame();
    m_mask->SetActive(true);
    m_maskObject->Child("fade").SetActive(false);
    // The resize starts from the current size, so it is zeroed first: the circle grows from 0 to
    // 400 in 0.8 seconds, rests 0.5, and reaches 6270 in another 0.5.
    m_mask->SetSizeOffset({});
    co_await IResizeMask(kWideOpen, Ease::InQuart);
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_GAME, /*loop=*/true, /*music=*/true);
    // Hiding the mask object also stops OnLateUpdate and OnUpdatePositionMask from acting until
    // the next scene-out.
    m_maskObject->SetActive(false);
    callback();
}

Routine SceneTransition::IClose(QuitGameReason reason) {
    m_maskObject->SetActive(true);
    co_await IResizeMask(0, Ease::OutQuart);
    // Reached only once the circle has closed. The mode is read here, after the wait, and not when
    // the scene-out began.
    GameController::SceneReady(MainModel::modePlaying, reason);
}

Routine SceneTransition::IResizeMask(float diameter, Ease ease) {
    // Ends any size change still running on the mask, so that only this routine drives it.
    tween::Kill(m_mask->Owner());
    co_await tween::SizeOffset(*m_mask, {kSpotlight, kSpotlight}, kToSpotlightSeconds).Ease(ease).RealTime();
    co_await tween::SizeOffset(*m_mask, {diameter, diameter}, kFromSpotlightSeconds)
        .Ease(ease)
        .RealTime()
        .Delay(kRestSeconds);
}

}  // namespace stone
