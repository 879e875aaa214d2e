/*
 * Turns the level's opening or the hero's movements into camera commands for GameController. A
 * preview starts from the ready event or from the player's entry, depending on m_activeFromBegin,
 * and destroys itself after sending its one request. A zoom area sends its ratio on entry and 1 on
 * exit, both over the same time.
 */
#include "objects/guidance/camera_cues.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"

namespace stone {

void ObjectPreview::Describe(Schema<ObjectPreview>& schema) {
    schema.Field("m_activeFromBegin", &ObjectPreview::m_activeFromBegin);
    schema.Field("pathForward", &ObjectPreview::pathForward);
    schema.Field("pathBackward", &ObjectPreview::pathBackward);
    schema.Field("m_timeForward", &ObjectPreview::m_timeForward);
    schema.Field("m_timeBackward", &ObjectPreview::m_timeBackward);
    schema.Field("m_timeDelayBackward", &ObjectPreview::m_timeDelayBackward);
}

void ObjectPreview::OnAuthor() {
    // Points A, B, C give a way back of C, B, A. A return path that already has points is kept as
    // it is, even if pathForward is different.
    if (pathBackward.empty()) pathBackward.assign(pathForward.rbegin(), pathForward.rend());
}

void ObjectPreview::OnCreate() {
    if (m_activeFromBegin) Listen(GameController::readyEvent, &ObjectPreview::Preview);
}

void ObjectPreview::OnTriggerEnter(Collider& other) {
    // A preview meant for the opening ignores contact, so a hero who starts inside the area does
    // not set it off early.
    if (!m_activeFromBegin && other.HasTag(GameConstant::TAG_PLAYER)) Preview();
}

void ObjectPreview::Preview() {
    GameController::PreviewCamera(pathForward, m_timeForward, pathBackward, m_timeBackward, m_timeDelayBackward);
    Destroy(this);
}

void ObjectZoomCamera::Describe(Schema<ObjectZoomCamera>& schema) {
    schema.Field("m_ratio", &ObjectZoomCamera::m_ratio).Positive();
    schema.Field("m_time", &ObjectZoomCamera::m_time);
}

void ObjectZoomCamera::OnTriggerEnter(Collider& other) {
    if (other.HasTag(GameConstant::TAG_PLAYER)) GameController::ZoomCamera(m_ratio, m_time);
}

void ObjectZoomCamera::OnTriggerExit(Collider& other) {
    // Leaving sends a ratio of 1 rather than the ratio from before the entry, so nested zoom areas
    // do not restore one another.
    if (other.HasTag(GameConstant::TAG_PLAYER)) GameController::ZoomCamera(1, m_time);
}

}  // namespace stone
