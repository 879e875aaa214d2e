#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/data.h"
#include "engine/base/current.h"

namespace stone {

class Component;
class Object;

/// Each object and component of a cloned tree, with its copy.
using CloneMap = std::unordered_map<const Trackable*, Trackable*>;

/// What can be done with a field of one C++ type.
struct FieldType {
    /// `scope` is the object from which references are resolved; null outside an object tree.
    void (*read)(void* value, const Data& data, Object* scope);
    void (*copy)(void* to, const void* from);
    void (*remap)(void* value, const CloneMap& copies);
    bool (*isSet)(const void* value);
    bool (*isPositive)(const void* value);
};

struct FieldInfo {
    /// The template is refused when the reference or asset is absent, or the text or list is empty.
    FieldInfo& Required() {
        required = true;
        return *this;
    }
    /// The template is refused when the number is not above zero.
    FieldInfo& Positive() {
        positive = true;
        return *this;
    }

    std::string_view name;
    const FieldType* type = nullptr;
    std::function<void*(void*)> locate;
    bool required = false;
    bool positive = false;
};

struct HandlerInfo {
    std::string_view name;
    /// A pointer to the argument's type; null for a handler that takes none, and so accepts any delivery.
    const std::type_info* argument = nullptr;
    std::function<void(void* self, void* argument)> call;
};

/// The described fields and handlers of a component or a record. Instances are passed as pointers to the exact type.
struct TypeInfo {
    void Read(void* instance, const Data& data, Object* scope) const;
    void Check(void* instance, const Data& data) const;
    void Copy(void* to, const void* from) const;
    void Remap(void* instance, const CloneMap& copies) const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const HandlerInfo* FindHandler(std::string_view handlerName) const;
    /// Takes over the fields and handlers of a base class.
    void Inherit(const TypeInfo& base, void* (*upcast)(void*));

    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    std::unique_ptr<Component> (*create)() = nullptr;
};

template <class T>
const TypeInfo& TypeOf();

/// The components that templates can name. Each folder has one table that adds its own.
class Registry : public Current<Registry> {
public:
    /// A component is authored under its class name. Needs "engine/scene/schema.h".
    template <class... T>
    void Add() {
        (Insert(TypeOf<T>()), ...);
    }

    const TypeInfo* Find(std::string_view name) const;

private:
    void Insert(const TypeInfo& type);

    std::map<std::string_view, const TypeInfo*> m_types;
};

}  // namespace stone
