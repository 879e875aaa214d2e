#pragma once

#include <map>
#include <string>

#include "engine/base/current.h"
#include "engine/base/event.h"

namespace stone {

/// Tells where players came from, and what they do and earn afterwards. Its events come on the main thread.
class AttributionService : public Current<AttributionService> {
public:
    using Values = std::map<std::string, std::string>;

    struct Options {
        std::string devKey;
        std::string appId;
        bool debug = false;
    };

    struct AdRevenue {
        std::string network;
        std::string mediation;
        double revenue = 0;
        std::string currency;
        Values details;
    };

    virtual ~AttributionService() = default;

    Event<const std::string&> conversionDataEvent;
    Event<const std::string&> conversionFailedEvent;
    Event<const std::string&> appOpenEvent;
    Event<const std::string&> appOpenFailedEvent;

    /// Starts the advert revenue module too.
    virtual void Start(const Options& options) = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
    virtual void SendAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace stone
