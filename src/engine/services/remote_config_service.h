#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/current.h"

namespace stone {

/// Holds named values, as text, that are set from outside. `done` runs on the main thread whatever the outcome,
/// possibly before the call returns.
class RemoteConfigService : public Current<RemoteConfigService> {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(Values defaults) = 0;
    /// An earlier fetch may serve when it is younger than `cacheSeconds`.
    virtual void Fetch(int cacheSeconds, Callback<> done) = 0;
    /// Puts what was fetched in force, for later launches too.
    virtual void Activate(Callback<> done) = 0;
    /// The activated value, or else the default.
    virtual std::optional<std::string> GetValue(std::string_view key) const = 0;
};

}  // namespace stone
