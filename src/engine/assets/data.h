#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stone {

using Bytes = std::vector<std::uint8_t>;

/// A fault in an asset. The message reads "file:line: reason" wherever the place is known.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a source file.
struct Origin {
    Origin() = default;
    Origin(std::string_view fileName, int lineNumber);

    [[noreturn]] void Fail(std::string_view reason) const;

    const std::string* file = nullptr;  ///< Interned, and never freed.
    int line = 0;
};

/// Authored data: null, a scalar kept as text, a list, or a map in authored order. Every value knows where it was
/// written, and asking it for something that it is not throws an `AssetError` that names that place.
class Data {
public:
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };
    using Entry = std::pair<std::string, Data>;

    Data() = default;
    explicit Data(Kind kind, Origin origin = {}) : m_kind(kind), m_origin(origin) {}
    static Data Scalar(std::string text, Origin origin = {});
    static Data Number(double value, Origin origin = {});

    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsScalar() const { return m_kind == Kind::Scalar; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }
    const Origin& Where() const { return m_origin; }
    [[noreturn]] void Fail(std::string_view reason) const { m_origin.Fail(reason); }

    const std::string& Text() const;
    bool Bool() const;
    int Int() const;
    float Float() const;
    /// Null counts as an empty list, and as an empty map.
    const std::vector<Data>& Items() const;
    const std::vector<Entry>& Entries() const;

    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    /// Fails when the key is missing.
    const Data& At(std::string_view key) const;

    /// Null becomes a list, or a map, on first use. Both return the stored value.
    Data& Push(Data item);
    Data& Set(std::string_view key, Data value);
    void Erase(std::string_view key);
    std::vector<Entry> TakeEntries() { return std::exchange(m_entries, {}); }
    /// Maps merge key by key, where null removes the key; anything else replaces.
    void Merge(const Data& overrides);

    Bytes Encode() const;
    /// Throws an `AssetError` when the bytes are damaged. Safe on any thread.
    static Data Decode(std::span<const std::uint8_t> bytes);

private:
    friend class DataCoder;

    Kind m_kind = Kind::Null;
    Origin m_origin;
    std::string m_text;
    std::vector<Data> m_items;
    std::vector<Entry> m_entries;
};

}  // namespace stone
