/*
 * Works out which part of the scene is on screen, and converts between pixels and scene
 * coordinates by it. OnLateUpdate notices a change of rig and starts a blend; CurrentFraming
 * evaluates that blend for every conversion.
 */
#include "engine/render/camera.h"

#include "engine/animation/ease.h"
#include "engine/base/application.h"
#include "engine/base/time.h"
#include "engine/render/camera_rig.h"
#include "engine/render/stage.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

Vec2 HalfScreen() {
    return Application::Get().screenSize / 2;
}

float Aspect() {
    return HalfScreen().x / HalfScreen().y;
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("size", &Camera::size).Positive();
    schema.Field("background", &Camera::background);
}

Camera* Camera::Main() {
    if (!Stage::Exists() || Stage::Get().m_cameras.empty()) return nullptr;
    return Stage::Get().m_cameras.back();
}

float Camera::HalfWidth() const {
    return size * Aspect();
}

Affine Camera::ViewPlacement() const {
    const Framing framing = CurrentFraming();
    return {{framing.size, 0}, {0, framing.size}, framing.center};
}

Rect Camera::View() const {
    return ViewPlacement().Bounds({{-Aspect(), -1}, {Aspect(), 1}});
}

// Both axes are divided by half the height: on a 1920 by 1080 screen the top right pixel corner
// becomes (1.78, 1).
Vec2 Camera::ScreenToScene(Vec2 pixels) const {
    return ViewPlacement().Point((pixels - HalfScreen()) / HalfScreen().y);
}

Vec2 Camera::SceneToScreen(Vec2 point) const {
    return HalfScreen() + ViewPlacement().Inverse().Point(point) * HalfScreen().y;
}

void Camera::OnEnable() {
    Stage::Get().m_cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Stage::Get().m_cameras, this);
}

void Camera::OnLateUpdate() {
    const std::vector<CameraRig*>& rigs = Stage::Get().m_rigs;
    CameraRig* rig = rigs.empty() ? nullptr : rigs.back();
    // When a rig is destroyed and none follows, both pointers are null, and only `m_rigged` still
    // shows the change.
    if (rig != m_rig.Get() || m_rigged != (rig != nullptr)) {
        m_blendStart = m_rigged ? m_lastFraming : CurrentFraming();
        m_rig = rig;
        m_rigged = rig != nullptr;
        // Without a rig the last blend time stays, so the way back takes as long.
        if (rig) m_blendTime = rig->blendTime;
        m_blendLeft = m_blendTime;
    }
    m_blendLeft = std::max(m_blendLeft - Time::Delta(), 0.0f);
    m_lastFraming = CurrentFraming();
}

Camera::Framing Camera::CurrentFraming() const {
    // Holds the view still until OnLateUpdate has noticed that the rig is gone.
    if (m_rigged && !m_rig) return m_lastFraming;
    const Framing goal{m_rig ? m_rig->Position() : Position(), m_rig && m_rig->size > 0 ? m_rig->size : size};
    // This also keeps a blend time of 0 out of the division below.
    if (m_blendLeft <= 0) return goal;
    const float t = Eased(Ease::InOutSine, 1 - m_blendLeft / m_blendTime);
    return {Lerp(m_blendStart.center, goal.center, t), Lerp(m_blendStart.size, goal.size, t)};
}

}  // namespace stone
