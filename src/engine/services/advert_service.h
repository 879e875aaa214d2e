#pragma once

#include <optional>
#include <string>

#include "engine/base/current.h"
#include "engine/base/event.h"

namespace stone {

/// One advert that was shown, and what it earned.
struct AdImpression {
    std::string network;
    std::string adUnit;
    std::string instanceName;
    std::string placement;
    std::string country;
    std::string precision;
    std::string encryptedCpm;
    std::optional<double> revenue;  ///< US dollars
};

/// Serves rewarded videos, and keeps one loaded by itself. Its events come on the main thread, possibly before the call
/// that caused them returns; those of a video carry a description of it for the log.
class AdvertService : public Current<AdvertService> {
public:
    virtual ~AdvertService() = default;

    Event<> startedEvent;
    Event<const AdImpression*> impressionEvent;
    Event<const std::string&> videoOpenedEvent;
    Event<const std::string&> videoRewardedEvent;
    Event<const std::string&> videoClosedEvent;
    Event<const std::string&> videoShowFailedEvent;

    virtual std::string Name() const = 0;
    /// While on, no video is available when the services cannot be reached.
    virtual void TrackNetworkState(bool track) = 0;
    virtual void Start(const std::string& appKey) = 0;
    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo() = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace stone
