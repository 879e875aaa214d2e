/*
 * Holds the settings of the attribution service, which are handed over when the start-up event
 * arrives and not on creation.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace stone {

/// Starts the attribution service when start-up asks for it.
class AppsflyerManager : public Component {
public:
    static void Describe(Schema<AppsflyerManager>& schema);

    std::string devKey;
    std::string appID;
    bool isDebug = false;
    // Read once in OnInit, where it decides whether the four handlers below are subscribed; a
    // later change does nothing unless OnInit runs again.
    bool getConversionData = false;

private:
    void OnCreate() override;
    void OnInit();

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
};

}  // namespace stone
