/*
 * Interface for notifications on the device: a channel is registered under a text id, and Send
 * names that id along with a number by which StatusOf can ask later.
 */
#pragma once

#include <chrono>
#include <string>

#include "engine/base/clock.h"

namespace stone {

/// Schedules notifications on this device. They outlive the program.
class NotificationService : public Current<NotificationService> {
public:
    enum class Status { Unknown, Scheduled, Delivered };

    // A Notification does not hold its channel; the two meet only in Send, through `id`.
    struct Channel {
        static constexpr int kDefaultImportance = 3;

        std::string id;
        std::string name;
        std::string description;
        int importance = kDefaultImportance;
    };

    struct Notification {
        std::string title;
        std::string text;
        Clock::Instant localFireTime;
        std::chrono::seconds repeat{0};
    };

    virtual ~NotificationService() = default;

    virtual Status StatusOf(int id) const = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Send(const Notification& notification, const std::string& channelId, int id) = 0;
};

}  // namespace stone
