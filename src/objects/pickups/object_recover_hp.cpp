/*
 * Heals the hero once by `m_health` on contact, plays the sound at the pack's place and removes
 * the pack.
 */
#include "objects/pickups/object_recover_hp.h"

#include "core/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collision.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"

namespace stone {

void ObjectRecoverHp::Describe(Schema<ObjectRecoverHp>& schema) {
    schema.Field("m_health", &ObjectRecoverHp::m_health).Positive();  // A change of 0 would count as a hit.
    schema.Field("m_audio", &ObjectRecoverHp::m_audio);
}

void ObjectRecoverHp::OnCollisionEnter(const Collision& collision) {
    if (m_stop || !collision.other.HasTag(GameConstant::TAG_PLAYER)) return;
    // Set before the healing, so that a further contact reported before the pack is gone does not
    // count.
    m_stop = true;
    SoundManager::PlaySound3D(m_audio, 10, false, Position());
    GameController::UpdateHealth(m_health);
    Destroy(this);
}

}  // namespace stone
