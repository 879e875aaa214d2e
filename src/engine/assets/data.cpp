/*
 * Implements authored data as a tree of values that are converted when asked. A scalar stays text
 * until a typed getter parses it, and a mismatch throws through `Origin::Fail`, which names the
 * place where the value was written.
 */
#include "engine/assets/data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <set>

#include <fmt/core.h>

namespace stone {
namespace {

// The whole text must be the number: "5x" and "" fail. `from_chars` takes no leading plus, so it
// is dropped first and "+5" gives 5.
template <class T>
bool Parse(std::string_view text, T& value) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end();
}

}  // namespace

// Equal names share one string, and a set never moves its elements, so the pointer stays valid and
// files can be compared by pointer. The lock is there because data may be decoded on several
// threads.
Origin::Origin(std::string_view fileName, int lineNumber) : line(lineNumber) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(mutex);
    const auto known = names.find(fileName);
    file = known != names.end() ? &*known : &*names.emplace(fileName).first;
}

void Origin::Fail(std::string_view reason) const {
    throw AssetError(file ? fmt::format("{}:{}: {}", *file, line, reason) : std::string(reason));
}

Data Data::Scalar(std::string text, Origin origin) {
    Data data(Kind::Scalar, origin);
    data.m_text = std::move(text);
    return data;
}

Data Data::Number(double value, Origin origin) {
    // Nine significant digits are enough to give any float back exactly.
    return Scalar(fmt::format("{:.9g}", value), origin);
}

const std::string& Data::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return m_text;
}

bool Data::Bool() const {
    if (Text() != "true" && m_text != "false") Fail(fmt::format("'{}' is neither true nor false", m_text));
    return m_text == "true";
}

int Data::Int() const {
    int value = 0;
    if (!Parse(Text(), value)) Fail(fmt::format("'{}' is not a whole number", m_text));
    return value;
}

float Data::Float() const {
    double value = 0;
    // `from_chars` accepts "inf" and "nan", which the second test turns away.
    if (!Parse(Text(), value) || !std::isfinite(value)) Fail(fmt::format("'{}' is not a number", m_text));
    return static_cast<float>(value);
}

const std::vector<Data>& Data::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return m_items;
}

const std::vector<Data::Entry>& Data::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return m_entries;
}

const Data* Data::Find(std::string_view key) const {
    const auto entry = std::ranges::find(Entries(), key, &Entry::first);
    return entry == m_entries.end() ? nullptr : &entry->second;
}

Data* Data::Find(std::string_view key) {
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

const Data& Data::At(std::string_view key) const {
    const Data* value = Find(key);
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

Data& Data::Push(Data item) {
    // Called only for its check, which throws unless this is a list or null.
    Items();
    m_kind = Kind::List;
    return m_items.emplace_back(std::move(item));
}

Data& Data::Set(std::string_view key, Data value) {
    // Replacing keeps the key's place in the order. `Find` also throws here if this is a scalar or
    // a list.
    if (Data* present = Find(key)) return *present = std::move(value);
    m_kind = Kind::Map;
    return m_entries.emplace_back(key, std::move(value)).second;
}

void Data::Erase(std::string_view key) {
    std::erase_if(m_entries, [key](const Entry& entry) { return entry.first == key; });
}

// Merging {a: null, b: 3, c: 4} into {a: 1, b: 2} erases a, replaces b and appends c, giving {b:
// 3, c: 4}.
void Data::Merge(const Data& overrides) {
    if (!IsMap() || !overrides.IsMap()) {
        *this = overrides;
        return;
    }
    m_origin = overrides.m_origin;
    for (const auto& [key, value] : overrides.m_entries) {
        if (value.IsNull()) {
            Erase(key);
        } else if (Data* present = Find(key)) {
            present->Merge(value);
        } else {
            // Copied whole, so nulls inside a newly added map stay in it.
            m_entries.emplace_back(key, value);
        }
    }
}

}  // namespace stone
