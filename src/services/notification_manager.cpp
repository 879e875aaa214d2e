/*
 * Schedules one daily reminder on Android and does nothing on other platforms. Creation leads
 * through a platform check and a status check to the sending, so a reminder that the service
 * already knows is not sent again.
 */
#include "services/notification_manager.h"

#include "engine/base/application.h"
#include "engine/scene/world.h"
#include "engine/services/notification_service.h"

namespace stone {

void NotificationManager::OnCreate() {
    World::Get().KeepAcrossScenes(Owner());
    ScheduleLocal();
}

void NotificationManager::ScheduleLocal() {
    if (Application::Get().platform == Platform::Android) ScheduleAndroid18H();
}

void NotificationManager::ScheduleAndroid18H() {
    // The same ID is used for asking and for sending, which is how a later call recognises the
    // reminder.
    if (NotificationService::Get().StatusOf(ID_18H) == NotificationService::Status::Unknown) CreateAndroid18H();
}

void NotificationManager::CreateAndroid18H() {
    using std::chrono::days;
    NotificationService& service = NotificationService::Get();
    // From version 8 on, Android shows a notification only through an existing channel, so this
    // has to come before Send.
    service.RegisterChannel({CHANNEL_18H, "Channel 18h", "Generic notifications"});
    // The floor cuts local time back to midnight: a launch at 09:30 gives 00:00, and 18 hours on
    // top make it 18:00 of the same day.
    service.Send({.title = "Time to kill some monsters in your STONE REALM!",
                  .text = "Let's play and enjoy",
                  .localFireTime = std::chrono::floor<days>(Clock::Get().LocalNow()) + std::chrono::hours(18),
                  .repeat = days(1)},
                 CHANNEL_18H, ID_18H);
}

}  // namespace stone
