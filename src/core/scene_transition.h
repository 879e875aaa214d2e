#pragma once

#include <optional>

#include "core/game_constant.h"
#include "core/game_enums.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace stone {

class Image;
class RectTransform;

/// The circle that opens and closes the play scene, and the fade of the transfer port. Runs on real time. A closing
/// circle also starts loading the scene that the quit reason leads to.
class SceneTransition : public Component {
public:
    static void Describe(Schema<SceneTransition>& schema);

    /// True from the start of a scene-out until the next scene-in.
    static bool SceneOut() { return m_isSceneOut; }
    static void Reset() { m_isSceneOut = false; }

    void ActiveTopBotMask(bool active);
    /// The mask of a passage between two waves covers the screen, or has not quite faded.
    static bool IsPortMaskShown();

private:
    void OnCreate() override;
    void OnStart() override { ActiveTopBotMask(false); }
    void OnLateUpdate() override;
    void OnSceneIn(Vec2 point, GameCallback callback);
    void OnSceneOut(QuitGameReason reason);
    void OnUpdatePositionMask(Vec2 point);
    void OnTransferPort(bool active);
    Routine IOpen(GameCallback callback);
    Routine IClose(QuitGameReason reason);
    Routine IResizeMask(float diameter, Ease ease);

    static inline bool m_isSceneOut = false;

    Ref<RectTransform> m_canvas;
    Ref<Object> m_maskObject;
    Ref<RectTransform> m_mask;
    Ref<RectTransform> m_topMask;
    Ref<RectTransform> m_botMask;
    Ref<Image> m_maskChallenge;
    static inline Ref<Object> s_portMask;
    std::optional<Vec2> m_focus;  ///< Where in the level the circle is; the middle of the screen without one.
    RoutineHandle m_motion;
};

}  // namespace stone
