#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/current.h"

namespace stone {

/// Records what players do. Its dependency check also covers crash reports, remote configuration and push messaging.
class AnalyticsService : public Current<AnalyticsService> {
public:
    enum class Status { Available, Disabled, Missing };
    using Value = std::variant<std::string, std::int64_t, double>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~AnalyticsService() = default;

    /// `done` runs on the main thread, possibly before this returns.
    virtual void CheckDependencies(Callback<Status> done) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace stone
