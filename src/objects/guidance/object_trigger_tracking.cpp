/*
 * Sends the map level and m_key to TrackingManager on the player's first contact, then destroys
 * itself.
 */
#include "objects/guidance/object_trigger_tracking.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "services/tracking_manager.h"

namespace stone {

void ObjectTriggerTracking::Describe(Schema<ObjectTriggerTracking>& schema) {
    schema.Field("m_key", &ObjectTriggerTracking::m_key);
}

void ObjectTriggerTracking::OnTriggerEnter(Collider& other) {
    if (m_stop || !other.HasTag(GameConstant::TAG_PLAYER)) return;
    // Raised before the report, so a further contact that arrives before the destruction takes
    // effect is not counted.
    m_stop = true;
    TrackingManager::BehaviourTrackingIngame(std::to_string(MainModel::GetMapLevel()), m_key);
    Destroy(this);
}

}  // namespace stone
