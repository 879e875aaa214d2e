#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace stone {

/// How a value is read from authored data. Specialise it to give a type a notation of its own:
///
///     static void Read(T& value, const Data& data, Object* scope);
///     static void Remap(T& value, const CloneMap& copies);  // only where T holds references
template <class T>
struct Codec;

/// A plain struct with a `Describe`, authored as a map of its fields.
template <class T>
concept Record = requires(Schema<T>& schema) {
    T::Describe(schema);
};

/// An enumeration is authored by name, given a table beside it:
///
///     inline EnumTable<Side> NamesOf(Side) { return {{"left", Side::Left}, {"right", Side::Right}}; }
template <class E>
using EnumTable = std::vector<std::pair<std::string_view, E>>;

template <class T>
T ReadAs(const Data& data, Object* scope = nullptr) {
    T value{};
    Codec<T>::Read(value, data, scope);
    return value;
}

template <class T>
void RemapValue(T& value, const CloneMap& copies) {
    if constexpr (requires { Codec<T>::Remap(value, copies); }) Codec<T>::Remap(value, copies);
}

/// Resolves "$template", or a path whose first name is looked for under `scope`, then under each of its ancestors.
Object& ResolveObject(const Data& data, Object* scope);

void ReadPlain(bool& value, const Data& data);
void ReadPlain(int& value, const Data& data);
void ReadPlain(float& value, const Data& data);
void ReadPlain(std::string& value, const Data& data);
/// [x, y], or one number for both.
void ReadPlain(Vec2& value, const Data& data);
/// "#rrggbb", "#rrggbbaa" or [r, g, b, a].
void ReadPlain(Color& value, const Data& data);
void ReadPlain(Layer& value, const Data& data);
void ReadPlain(LayerMask& value, const Data& data);

template <class T>
requires requires(T& value, const Data& data) {
    ReadPlain(value, data);
}
struct Codec<T> {
    static void Read(T& value, const Data& data, Object* /*scope*/) { ReadPlain(value, data); }
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Data& data, Object* /*scope*/) {
        std::string choices;
        for (const auto& [name, member] : NamesOf(E{})) {
            if (name == data.Text()) {
                value = member;
                return;
            }
            choices.append(choices.empty() ? "" : ", ").append(name);
        }
        data.Fail("'" + data.Text() + "' is not one of " + choices);
    }
};

template <Record T>
struct Codec<T> {
    static void Read(T& value, const Data& data, Object* scope) {
        TypeOf<T>().Read(&value, data, scope);
        TypeOf<T>().Check(&value, data);
    }
    static void Remap(T& value, const CloneMap& copies) { TypeOf<T>().Remap(&value, copies); }
};

template <Asset T>
struct Codec<const T*> {
    static void Read(const T*& value, const Data& data, Object* /*scope*/) {
        value = data.IsNull() ? nullptr : Assets::Get().Find<T>(data.Text());
        if (!value && !data.IsNull()) data.Fail("there is no '" + data.Text() + "' among the " + std::string(T::kKind));
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Data& data, Object* scope) {
        if (data.IsNull()) return;
        Object& object = ResolveObject(data, scope);
        if constexpr (std::is_same_v<T, Object>) {
            value = object;
        } else {
            value = object.Get<T>();
            if (!value) data.Fail("'" + data.Text() + "' has no " + ReadableName(typeid(T).name()));
        }
    }
    static void Remap(Ref<T>& value, const CloneMap& copies) {
        if (const auto copy = copies.find(value.Get()); copy != copies.end()) value = static_cast<T*>(copy->second);
    }
};

template <>
struct Codec<Binding> {
    static void Read(Binding& value, const Data& data, Object* scope);
    static void Remap(Binding& value, const CloneMap& copies) { RemapValue(value.target, copies); }
};

/// A lone scalar stands for a list of one.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Data& data, Object* scope) {
        list.clear();
        if (data.IsScalar()) return list.push_back(ReadAs<T>(data, scope));
        for (const Data& item : data.Items()) list.push_back(ReadAs<T>(item, scope));
    }
    static void Remap(std::vector<T>& list, const CloneMap& copies) {
        for (T& item : list) RemapValue(item, copies);
    }
};

template <class Key, class T, class Compare>
struct Codec<std::map<Key, T, Compare>> {
    static void Read(std::map<Key, T, Compare>& map, const Data& data, Object* scope) {
        map.clear();
        for (const auto& [key, item] : data.Entries()) {
            map.emplace(ReadAs<Key>(Data::Scalar(key, item.Where())), ReadAs<T>(item, scope));
        }
    }
    static void Remap(std::map<Key, T, Compare>& map, const CloneMap& copies) {
        for (auto& entry : map) RemapValue(entry.second, copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, Object* scope) {
        if (!data.IsNull()) value = ReadAs<T>(data, scope);
    }
    static void Remap(std::optional<T>& value, const CloneMap& copies) {
        if (value) RemapValue(*value, copies);
    }
};

}  // namespace stone
