/*
 * Answers reads from an in-memory table and gathers edits in a second one, which a flush passes to
 * `Write` and empties only when that succeeds. Values that come in through `Restore` skip the
 * second table, so they are not written back. While the hold count is above zero, a flush only
 * leaves a mark, which the last hold to end acts on.
 */
#include "engine/base/settings.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/log.h"

namespace stone {

int Settings::GetInt(std::string_view key, int fallback) const {
    const auto entry = m_values.find(key);
    if (entry == m_values.end()) return fallback;
    if (const auto* number = std::get_if<std::int64_t>(&entry->second)) {
        using Limits = std::numeric_limits<int>;
        // Clamped while still 64 bits wide: with a 32-bit `int`, a stored 3000000000 gives
        // 2147483647 rather than a wrapped number.
        return static_cast<int>(std::clamp<std::int64_t>(*number, Limits::min(), Limits::max()));
    }
    log::Warning("the stored \"{}\" is not a whole number; using {}", key, fallback);
    return fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = m_values.find(key);
    if (entry == m_values.end()) return std::string(fallback);
    if (const auto* number = std::get_if<std::int64_t>(&entry->second)) return std::to_string(*number);
    return std::get<std::string>(entry->second);
}

void Settings::Set(std::string_view key, Value value) {
    if (const auto entry = m_values.find(key); entry != m_values.end() && entry->second == value) return;
    m_changes.insert_or_assign(std::string(key), value);
    m_values.insert_or_assign(std::string(key), std::move(value));
}

void Settings::Remove(std::string_view key) {
    if (m_values.erase(std::string(key)) > 0) m_changes.insert_or_assign(std::string(key), std::nullopt);
}

void Settings::Flush() {
    if (m_held > 0) {
        m_flushHeld = true;
        return;
    }
    if (m_changes.empty()) return;
    m_saving = Write(m_changes);
    if (!m_saving) return;
    // Emptied before the event, so that a listener that sets and flushes again starts from an
    // empty table.
    m_changes.clear();
    flushedEvent.Raise();
}

Settings::Together::Together() : m_settings(Exists() ? &Get() : nullptr) {
    if (m_settings) ++m_settings->m_held;
}

Settings::Together::~Together() {
    // A store that has been replaced meanwhile has nothing of this life to flush.
    if (!m_settings || !Exists() || &Get() != m_settings || --m_settings->m_held > 0) return;
    // The mark is taken back first; the count is zero by now, so this flush goes through.
    if (std::exchange(m_settings->m_flushHeld, false)) m_settings->Flush();
}

void Settings::Restore(Table values, bool saving) {
    m_values = std::move(values);
    m_saving = saving;
}

}  // namespace stone
