#pragma once

#include "engine/services/analytics_service.h"
#include "engine/services/attribution_service.h"
#include "engine/services/messaging_service.h"
#include "engine/services/notification_service.h"
#include "platform/services/journal.h"
#include "platform/services/kept_values.h"

namespace stone {

class LocalAnalytics : public AnalyticsService {
public:
    explicit LocalAnalytics(Journal& journal) : m_journal(journal) {}

    void CheckDependencies(Callback<Status> done) override { done(status); }
    void LogEvent(const std::string& name, const Parameters& parameters) override;

    Status status = Status::Available;

private:
    Journal& m_journal;
};

/// To it, every player has come by themselves.
class LocalAttribution : public AttributionService {
public:
    explicit LocalAttribution(Journal& journal) : m_journal(journal) {}

    void Start(const Options& options) override;
    void SendEvent(const std::string& name, const Values& values) override;
    void SendAdRevenue(const AdRevenue& record) override;

private:
    Journal& m_journal;
};

/// Hands out a token. Nobody sends it messages.
class LocalMessaging : public MessagingService {
public:
    static constexpr auto kToken = "local-registration";

    void Register() override { tokenReceivedEvent.Raise(kToken); }
};

/// Remembers what is scheduled, and writes it in the journal. It shows nothing: a desktop has nowhere to.
class LocalNotifications : public NotificationService {
public:
    LocalNotifications(Journal& journal, std::filesystem::path file)
        : m_journal(journal), m_scheduled(std::move(file)) {}

    Status StatusOf(int id) const override;
    void RegisterChannel(const Channel& channel) override;
    void Send(const Notification& notification, const std::string& channelId, int id) override;

private:
    Journal& m_journal;
    KeptValues m_scheduled;  ///< Id to the first local fire time.
};

}  // namespace stone
