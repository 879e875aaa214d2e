#pragma once

#include "engine/scene/component.h"

namespace stone {

/// Sees to it that the daily reminder is scheduled, on Android.
class NotificationManager : public Component {
public:
    static constexpr auto CHANNEL_18H = "notification-18h";
    static constexpr int ID_18H = 1000;

    static void ScheduleLocal();

private:
    void OnCreate() override;
    static void ScheduleAndroid18H();
    static void CreateAndroid18H();
};

}  // namespace stone
