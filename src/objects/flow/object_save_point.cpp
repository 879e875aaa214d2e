/*
 * Lights a checkpoint on the hero's first touch and hands its position to GameController as the
 * save point.
 */
#include "objects/flow/object_save_point.h"

#include "core/sound_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"

namespace stone {

void ObjectSavePoint::Describe(Schema<ObjectSavePoint>& schema) {
    schema.Field("m_off", &ObjectSavePoint::m_off).Required();
    schema.Field("m_on", &ObjectSavePoint::m_on).Required();
}

void ObjectSavePoint::OnTriggerEnter(Collider& other) {
    if (m_saved || !other.HasTag(GameConstant::TAG_PLAYER)) return;
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CHECK_POINT, 5, false, Position());
    Light(true);
    GameController::SavePoint(Position());
}

// Swaps the two looks and sets the flag that OnTriggerEnter tests, so lighting the point also
// keeps it from saving again.
void ObjectSavePoint::Light(bool lit) {
    m_off->SetActive(!lit);
    m_on->SetActive(lit);
    m_saved = lit;
}

}  // namespace stone
