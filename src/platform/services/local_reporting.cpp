/*
 * Answers analytics, attribution and notification calls on this machine by writing them to a
 * journal. The classes hold that journal by reference, so it must outlive them. Notifications also
 * keep a table from id to fire time, which Send fills and StatusOf reads.
 */
#include "platform/services/local_reporting.h"

#include <fmt/chrono.h>

namespace stone {

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    m_journal.Write("analytics", name, parameters);
}

void LocalAttribution::Start(const Options& /*options*/) {
    // Raised from within Start itself, so a listener has to subscribe before Start is called.
    conversionDataEvent.Raise(R"({"status":"organic"})");
}

void LocalAttribution::SendEvent(const std::string& name, const Values& values) {
    m_journal.Write("attribution", name, {values.begin(), values.end()});
}

void LocalAttribution::SendAdRevenue(const AdRevenue& record) {
    AnalyticsService::Parameters parameters{{"network", record.network},
                                            {"mediation", record.mediation},
                                            {"revenue", record.revenue},
                                            {"currency", record.currency}};
    parameters.insert(parameters.end(), record.details.begin(), record.details.end());
    m_journal.Write("attribution", "ad_revenue", parameters);
}

NotificationService::Status LocalNotifications::StatusOf(int id) const {
    // Only the presence of the id counts; the stored time is not compared with the clock.
    return m_scheduled.All().contains(std::to_string(id)) ? Status::Scheduled : Status::Unknown;
}

void LocalNotifications::RegisterChannel(const Channel& channel) {
    m_journal.Write("notifications", "channel",
                    {{"id", channel.id},
                     {"name", channel.name},
                     {"description", channel.description},
                     {"importance", std::int64_t{channel.importance}}});
}

void LocalNotifications::Send(const Notification& notification, const std::string& channelId, int id) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(notification.localFireTime);
    // gmtime adds no zone offset: a fire time that reads 09:00 as UTC is written as 09:00 whatever
    // the machine's zone.
    const std::string first = fmt::format("{:%F %T}", fmt::gmtime(seconds));
    // The table is replaced as a whole, so the other ids are carried over; sending an id again
    // overwrites its time.
    KeptValues::Values scheduled = m_scheduled.All();
    scheduled[std::to_string(id)] = first;
    m_scheduled.Replace(std::move(scheduled));
    m_journal.Write("notifications", "schedule",
                    {{"id", std::int64_t{id}},
                     {"channel", channelId},
                     {"title", notification.title},
                     {"text", notification.text},
                     {"first", first},
                     {"repeat_seconds", std::int64_t{notification.repeat.count()}}});
}

}  // namespace stone
