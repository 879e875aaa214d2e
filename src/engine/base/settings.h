#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/current.h"
#include "engine/base/event.h"

namespace stone {

/// The key-value settings store. Reads and writes go to memory; `Flush` makes the changes durable, all or none.
/// This base keeps nothing beyond its own life.
class Settings : public Current<Settings> {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Table = std::map<std::string, Value, std::less<>>;
    /// A key without a value has been removed.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    virtual ~Settings() = default;

    bool Has(std::string_view key) const { return m_values.contains(key); }
    /// A stored value that is no `int` is logged and gives the fallback; one that is too large is held to the range.
    int GetInt(std::string_view key, int fallback = 0) const;
    /// A stored integer is given as decimal text.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    const Table& All() const { return m_values; }

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);

    /// Changes that could not be written are tried again by the next flush. While a `Together` lives, the flush waits
    /// for it.
    void Flush();
    /// False while progress is not being saved.
    bool IsSaving() const { return m_saving; }

    /// Told after each flush that has written something.
    Event<> flushedEvent;

    /// Holds the flushes of its life back to one, when the last of them ends: changes made together, such as a reward
    /// and the mark that it has been earned, then reach the store together or not at all. Does nothing where there is
    /// no store.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

    private:
        Settings* m_settings;
    };

protected:
    /// For a store to say what it has read at start, and whether it will be able to write.
    void Restore(Table values, bool saving);

private:
    virtual bool Write(const Changes& /*changes*/) { return true; }

    Table m_values;
    Changes m_changes;
    bool m_saving = true;
    int m_held = 0;
    bool m_flushHeld = false;
};

}  // namespace stone
