#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/codec.h"
#include "engine/scene/type_info.h"

namespace stone {

namespace detail {

template <class V>
bool IsSet(const V& value) {
    if constexpr (requires { value.empty(); }) {
        return !value.empty();
    } else if constexpr (std::is_same_v<V, Binding>) {
        return !value.handler.empty();
    } else if constexpr (std::is_constructible_v<bool, const V&>) {
        return static_cast<bool>(value);
    } else {
        return true;
    }
}

template <class V>
bool IsPositive(const V& value) {
    if constexpr (std::is_arithmetic_v<V>) {
        return value > 0;
    } else {
        return false;
    }
}

template <class V>
inline constexpr FieldType kFieldType{
    [](void* value, const Data& data, Object* scope) { Codec<V>::Read(*static_cast<V*>(value), data, scope); },
    [](void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); },
    [](void* value, const CloneMap& copies) { RemapValue(*static_cast<V*>(value), copies); },
    [](const void* value) { return IsSet(*static_cast<const V*>(value)); },
    [](const void* value) { return IsPositive(*static_cast<const V*>(value)); },
};

/// The class whose `Describe` a class has inherited.
template <class Base>
Base* Describer(void (*)(Schema<Base>&));

}  // namespace detail

/// What `Describe` fills in. One description serves loading, cloning, checking and delivery by handler name. A class
/// without a `Describe` of its own has that of its base.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& type) : m_type(type) {}

    /// Takes over what a base class describes; not needed for `Component` itself.
    template <class Base>
    void Extends() {
        m_type.Inherit(TypeOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
    }

    /// The types that `Codec` knows can be fields.
    template <class V, class Owner>
    FieldInfo& Field(std::string_view name, V Owner::*member) {
        const auto locate = [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
        return m_type.fields.emplace_back(FieldInfo{name, &detail::kFieldType<V>, locate});
    }

    /// Makes a member function reachable by `Object::Send` and by authored bindings.
    template <class Owner>
    void Handler(std::string_view name, void (Owner::*method)()) {
        m_type.handlers.push_back({name, nullptr, [method](void* self, void*) { (static_cast<T*>(self)->*method)(); }});
    }

    template <class Owner, class Argument>
    void Handler(std::string_view name, void (Owner::*method)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        m_type.handlers.push_back({name, &typeid(Value*), [method](void* self, void* argument) {
                                       (static_cast<T*>(self)->*method)(*static_cast<Value*>(argument));
                                   }});
    }

private:
    TypeInfo& m_type;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo kType = [] {
        TypeInfo type;
        type.name = ReadableName(typeid(T).name());
        Schema<T> schema(type);
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
            schema.template Extends<Component>();
            if constexpr (std::is_default_constructible_v<T>) {
                type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            }
        }
        if constexpr (Record<T>) {
            T::Describe(schema);
        } else {
            schema.template Extends<std::remove_pointer_t<decltype(detail::Describer(&T::Describe))>>();
        }
        return type;
    }();
    return kType;
}

}  // namespace stone
