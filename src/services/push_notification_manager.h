#pragma once

#include <string>

#include "engine/scene/component.h"

namespace stone {

/// Listens for push messages once the services can be used.
class PushNotificationManager : public Component {
private:
    void OnCreate() override;
    void InitializeMessaging();
    void OnTokenReceived();
    void OnMessageReceived(const std::string& sender);
};

}  // namespace stone
