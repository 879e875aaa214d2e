/*
 * Moves a background layer at a fraction of the camera's travel and shifts it by one repeat when
 * the camera gets too far from its centre. Init must run before Execute, as it sets the lengths
 * and the camera position that Execute compares with.
 */
#include "core/effects/background_parallax.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

constexpr float kRepeats = 5;
/// How far the camera moves after one step before there can be another.
constexpr float kStepSlack = 1;

}  // namespace

void BackgroundParallax::Describe(Schema<BackgroundParallax>& schema) {
    schema.Field("m_parallaxEffect", &BackgroundParallax::m_parallaxEffect);
}

void BackgroundParallax::OnAuthor() {
    if (!Get<SpriteRenderer>()) Refuse("a parallax layer needs a SpriteRenderer");
}

void BackgroundParallax::Init(float maxSizeY, Vec2 cameraPosition) {
    const Camera* camera = Camera::Main();
    m_startPosX = 0;
    // A step is a fifth of the sprite's width, so it goes unseen if the picture repeats five times
    // across.
    m_length = SpriteSize().x / kRepeats;
    m_width = camera ? camera->HalfWidth() : 0;
    if (maxSizeY > 0) UpdatePos(maxSizeY);
    // Placed two slacks away so that the first Execute may step at once.
    m_lastCameraX = cameraPosition.x - 2 * kStepSlack;
}

void BackgroundParallax::Execute(Vec2 cameraPosition) {
    const float cameraX = cameraPosition.x;
    Owner().SetPosition({m_startPosX + cameraX * m_parallaxEffect, Position().y});

    // relativeX - m_startPosX equals the camera's distance from the layer's centre. With an effect
    // of 0.5, a half width of 5 and a length of 8, a camera at 12 gives 6, so the start moves to 8
    // and the distance becomes -2.
    const float relativeX = cameraX * (1 - m_parallaxEffect);
    const float direction = Sign(relativeX - m_startPosX);
    const auto isBehind = [&] { return (relativeX - m_startPosX) * direction > m_width; };
    if (!isBehind() || std::abs(cameraX - m_lastCameraX) <= kStepSlack) return;
    m_startPosX += direction * m_length;
    // While one step is not enough, the mark stays put and the next call can step again.
    if (!isBehind()) m_lastCameraX = cameraX;
}

void BackgroundParallax::UpdatePos(float maxSizeY) {
    // A layer as tall as maxSizeY sits at 0; one of 8 against 12 sits at -1.
    Owner().SetLocalPosition({Owner().LocalPosition().x, (maxSizeY - GetSizeY()) * -0.25f});
}

float BackgroundParallax::GetSizeY() const {
    return SpriteSize().y;
}

Vec2 BackgroundParallax::SpriteSize() const {
    return Owner().Require<SpriteRenderer>().Size() * Owner().Scale();
}

}  // namespace stone
