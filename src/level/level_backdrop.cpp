/*
 * Hands the level's backdrop to the camera once, at creation; if no CameraMovement is found at
 * that moment, nothing happens.
 */
#include "level/level_backdrop.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/camera/camera_movement.h"

namespace stone {

void LevelBackdrop::Describe(Schema<LevelBackdrop>& schema) {
    schema.Field("m_backdrop", &LevelBackdrop::m_backdrop).Required();
}

void LevelBackdrop::OnCreate() {
    if (auto* camera = World::Get().Find<CameraMovement>()) camera->ShowBackdrop(*m_backdrop);
}

}  // namespace stone
