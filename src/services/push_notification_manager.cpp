/*
 * Registers for push messages once the dependency check has passed. Until firebaseInitializedEvent
 * is raised the messaging service is not touched from here, and what arrives later is only written
 * to the log.
 */
#include "services/push_notification_manager.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/services/messaging_service.h"
#include "services/crashlytics_init.h"

namespace stone {

void PushNotificationManager::OnCreate() {
    // Subscriptions end with their owner, and messages come long after start-up.
    World::Get().KeepAcrossScenes(Owner());
    Listen(CrashlyticsInit::firebaseInitializedEvent, &PushNotificationManager::InitializeMessaging);
}

void PushNotificationManager::InitializeMessaging() {
    // Both handlers are in place before Register is called, so a token or message that comes
    // straight after it is not missed.
    MessagingService& service = MessagingService::Get();
    Listen(service.tokenReceivedEvent, &PushNotificationManager::OnTokenReceived);
    Listen(service.messageReceivedEvent, &PushNotificationManager::OnMessageReceived);
    log::Info("========== FireBase PushNotificationManager InitializeMessaging: ==========");
    service.Register();
}

// The event hands over no token, so the log can note only that one has arrived.
void PushNotificationManager::OnTokenReceived() {
    log::Info("Received a registration token");
}

void PushNotificationManager::OnMessageReceived(const std::string& sender) {
    log::Info("Received a new message from: {}", sender);
}

}  // namespace stone
