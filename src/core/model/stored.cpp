/*
 * Turns values into the forms of the settings store and back, with one overload of Read and Write
 * for each type. Plain ints and flags use the store's integers; 64-bit numbers, doubles, lists and
 * tables are kept as text. Damaged text is logged and never stops a load.
 */
#include "core/model/stored.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"

namespace stone::stored {
namespace {

void ReportDamage(std::string_view key, std::string_view text) {
    log::Warning("The stored setting '{}' is damaged: '{}' is ignored", key, text);
}

template <class Number>
Number ReadNumberText(std::string_view key, Number fallback) {
    // Asked first, so that a key never written is not reported as damage.
    if (!Settings::Get().Has(key)) return fallback;
    const std::string text = Settings::Get().GetString(key);
    const std::optional<Number> number = ParseNumber<Number>(text);
    if (!number) ReportDamage(key, text);
    return number.value_or(fallback);
}

}  // namespace

int Read(std::string_view key, int fallback) {
    return Settings::Get().GetInt(key, fallback);
}

bool Read(std::string_view key, bool fallback) {
    // The fallback takes the same path as a stored number, so a stored 2 reads as false even where
    // the fallback is true.
    return Settings::Get().GetInt(key, fallback ? 1 : 0) == 1;
}

std::int64_t Read(std::string_view key, std::int64_t fallback) {
    return ReadNumberText(key, fallback);
}

double Read(std::string_view key, double fallback) {
    return ReadNumberText(key, fallback);
}

std::vector<int> Read(std::string_view key, const std::vector<int>& fallback) {
    if (!Settings::Get().Has(key)) return fallback;
    std::vector<int> list;
    for (const std::string& piece : SplitText(Settings::Get().GetString(key), ',')) {
        if (const std::optional<int> number = ParseNumber<int>(piece)) {
            list.push_back(*number);
        } else {
            ReportDamage(key, piece);
        }
    }
    // "1,x,3" gives 1 and 3. With nothing readable the fallback steps in, so a list comes back
    // empty only if the fallback is.
    return list.empty() ? fallback : list;
}

std::map<int, int> Read(std::string_view key, const std::map<int, int>& fallback) {
    if (!Settings::Get().Has(key)) return fallback;
    const std::string text = Settings::Get().GetString(key);
    std::map<int, int> table;
    // Write stores an empty table as empty text, so this is a valid value and not damage.
    if (text.empty()) return table;
    for (const std::string& piece : SplitText(text, ',')) {
        const std::vector<std::string> pair = SplitText(piece, ':');
        const std::optional<int> level = ParseNumber<int>(pair.front());
        const std::optional<int> value = ParseNumber<int>(pair.back());
        // The size has to be checked too: "7" would serve as both level and value, and "1:2:3"
        // would pass as 1 and 3.
        if (pair.size() == 2 && level && value) {
            table.emplace(*level, *value);
        } else {
            ReportDamage(key, piece);
        }
    }
    return table;
}

void Write(std::string_view key, int value) {
    Settings::Get().SetInt(key, value);
}

void Write(std::string_view key, bool value) {
    Settings::Get().SetInt(key, value ? 1 : 0);
}

void Write(std::string_view key, std::int64_t value) {
    Settings::Get().SetString(key, fmt::to_string(value));
}

void Write(std::string_view key, double value) {
    // fmt writes the shortest text that parses back to the same double.
    Settings::Get().SetString(key, fmt::to_string(value));
}

void Write(std::string_view key, const std::vector<int>& list) {
    // Read would turn an empty list into the fallback anyway.
    if (!list.empty()) Settings::Get().SetString(key, fmt::to_string(fmt::join(list, ",")));
}

void Write(std::string_view key, const std::map<int, int>& table) {
    std::string text;
    for (const auto& [level, value] : table) text += fmt::format("{}{}:{}", text.empty() ? "" : ",", level, value);
    Settings::Get().SetString(key, std::move(text));
}

}  // namespace stone::stored
