/*
 * Turns the start-up request into a dependency check, and passes a good result on as
 * firebaseInitializedEvent, which push messaging and the event queues wait for.
 */
#include "services/crashlytics_init.h"

#include "core/system_controller.h"
#include "engine/base/log.h"
#include "engine/services/analytics_service.h"

namespace stone {

namespace {

using Status = AnalyticsService::Status;

// Available is the one status that raises the event. Any other is logged and ends here, so the
// listeners stay idle: reports remain queued and no push registration is made.
void OnDependenciesChecked(Status status) {
    if (status != Status::Available) {
        log::Error("Could not resolve all Firebase dependencies: {}",
                   status == Status::Disabled ? "Disabled" : "Missing");
        return;
    }
    log::Info("========== FireBase CrashlyticsInit Initialize ==========");
    CrashlyticsInit::firebaseInitializedEvent.Raise();
}

}  // namespace

void CrashlyticsInit::OnCreate() {
    Listen(SystemController::initFirebaseEvent, &CrashlyticsInit::InitializeCrashlytic);
}

void CrashlyticsInit::InitializeCrashlytic() {
    // Unowned, because the answer may come after the start-up scene has gone.
    AnalyticsService::Get().CheckDependencies(Callback<Status>::Unowned(OnDependenciesChecked));
}

}  // namespace stone
