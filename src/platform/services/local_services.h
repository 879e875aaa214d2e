#pragma once

#include <filesystem>

#include "platform/services/local_adverts.h"
#include "platform/services/local_remote_config.h"
#include "platform/services/local_reporting.h"

namespace stone {

/// Every outside service, served from this machine: nothing is sent over a network. Make it before the game.
struct LocalServices {
    /// Without a data folder no file is touched.
    explicit LocalServices(const std::filesystem::path& dataFolder = {});

    Journal journal;
    LocalAdverts adverts;
    LocalAnalytics analytics;
    LocalAttribution attribution;
    LocalRemoteConfig remoteConfig;
    LocalMessaging messaging;
    LocalNotifications notifications;
};

}  // namespace stone
