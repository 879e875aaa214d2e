/*
 * Adds the service components to the registry in one call; a new one has to join this list.
 * TrackingManager is not in it, because m_api() adds that component to an object in code.
 */
#include "core/game_components.h"
#include "engine/scene/schema.h"
#include "services/ads_manager.h"
#include "services/appsflyer_manager.h"
#include "services/crashlytics_init.h"
#include "services/notification_manager.h"
#include "services/push_notification_manager.h"

namespace stone {

void RegisterServiceComponents(Registry& registry) {
    registry.Add<AdsManager, AppsflyerManager, CrashlyticsInit, NotificationManager, PushNotificationManager>();
}

}  // namespace stone
