/*
 * Keeps its object alive across scenes, waits for the start-up event and then starts the
 * attribution service with the settings held in the component's fields. When conversion data is
 * wanted, four handlers are subscribed before the start; they do no more than write the service's
 * answers to the log.
 */
#include "services/appsflyer_manager.h"

#include "core/system_controller.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/services/attribution_service.h"

namespace stone {

void AppsflyerManager::Describe(Schema<AppsflyerManager>& schema) {
    schema.Field("devKey", &AppsflyerManager::devKey);
    schema.Field("appID", &AppsflyerManager::appID);
    schema.Field("isDebug", &AppsflyerManager::isDebug);
    schema.Field("getConversionData", &AppsflyerManager::getConversionData);
}

void AppsflyerManager::OnCreate() {
    World::Get().KeepAcrossScenes(Owner());
    Listen(SystemController::initAppsflyerEvent, &AppsflyerManager::OnInit);
}

void AppsflyerManager::OnInit() {
    AttributionService& service = AttributionService::Get();
    // Subscribing comes before Start, so that an answer which arrives during the start already
    // finds its handler. With getConversionData false the service still starts, but this class
    // logs none of its answers.
    if (getConversionData) {
        Listen(service.conversionDataEvent, &AppsflyerManager::onConversionDataSuccess);
        Listen(service.conversionFailedEvent, &AppsflyerManager::onConversionDataFail);
        Listen(service.appOpenEvent, &AppsflyerManager::onAppOpenAttribution);
        Listen(service.appOpenFailedEvent, &AppsflyerManager::onAppOpenAttributionFailure);
    }
    service.Start({devKey, appID, isDebug});
}

void AppsflyerManager::onConversionDataSuccess(const std::string& conversionData) {
    log::Info("didReceiveConversionData {}", conversionData);
}

void AppsflyerManager::onConversionDataFail(const std::string& error) {
    log::Info("didReceiveConversionDataWithError {}", error);
}

void AppsflyerManager::onAppOpenAttribution(const std::string& attributionData) {
    log::Info("onAppOpenAttribution {}", attributionData);
}

void AppsflyerManager::onAppOpenAttributionFailure(const std::string& error) {
    log::Info("onAppOpenAttributionFailure {}", error);
}

}  // namespace stone
