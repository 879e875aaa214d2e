#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace stone {

class BackgroundParallax;
class Camera;
class Player;

/// Moves the camera of its object: after the hero on a damped spring, within the level's borders. It rises only with
/// landings and long climbs, so that jumping keeps the view still.
class CameraMovement : public Component {
public:
    /// Every state but the first holds a fixed point.
    enum class State { Player, Boss, Finish, Wave };

    static void Describe(Schema<CameraMovement>& schema);

    /// Clones a level's parallax layers behind the view.
    void ShowBackdrop(const Object& backdrop);

    float smoothTime = 0.3f;  ///< Seconds, at the base zoom

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void InitParallax();
    /// Jumps to a hero that has just appeared. False while there is none.
    bool FindHero();
    void Follow();
    /// Where the view's centre should be to show a point, as far as the borders seen from the camera allow.
    Vec2 Framing(Vec2 point) const;
    Rect CenterBounds() const;

    void Hold(State state, Vec2 point);
    void OnBeginBoss(Vec2 bossPosition);
    void OnUpdateCamera(Vec2 point);
    Routine IEndWavePan();
    void OnUpdateTargetY(float y);
    void OnUpdateTarget(Vec2 position);
    void OnZoom(float ratio, float time);
    void SetSize(float size);
    void OnShake();
    void OnPreview(const std::vector<Vec2>& forward, float timeForward, const std::vector<Vec2>& backward,
                   float timeBackward, float delayBackward);
    Routine ITour(std::vector<Vec2> forward, float timeForward, std::vector<Vec2> backward, float timeBackward,
                  float delayBackward);

    float m_scale = 1;  ///< Applied to every zoom ratio
    LayerMask m_borderLayerMask;
    Ref<Object> m_background;

    Ref<Camera> m_camera;
    Ref<Player> m_target;
    std::vector<Ref<BackgroundParallax>> m_parallax;  ///< The sky first
    State m_state = State::Player;
    State m_stateBeforeWave = State::Player;
    Vec2 m_targetPoint;
    Vec2 m_velocity;
    float m_targetY = 0;  ///< The height that it follows
    float m_baseSize = 0;
    Tween m_tweenerZoom;
    Tween m_shake;
    RoutineHandle m_wavePan;
    bool m_stop = false;  ///< A tour is moving it.
};

}  // namespace stone
