/*
 * Applies a class's description to untyped instances: a field's `locate` finds the value inside
 * the object, and its type supplies the operations on that value. `Inherit` folds a base's
 * description into the derived one, so loading, checking, copying and remapping each walk a single
 * list. An instance must be of the described class, since `locate` casts the pointer unchecked.
 */
#include "engine/scene/type_info.h"

#include <algorithm>

#include "engine/base/log.h"

namespace stone {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto field = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return field == fields.end() ? nullptr : &*field;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view handlerName) const {
    // From the back: a class's own handler hides an inherited one.
    const auto handler = std::ranges::find(handlers.rbegin(), handlers.rend(), handlerName, &HandlerInfo::name);
    return handler == handlers.rend() ? nullptr : &*handler;
}

void TypeInfo::Read(void* instance, const Data& data, Object* scope) const {
    for (const auto& [key, value] : data.Entries()) {
        const FieldInfo* field = FindField(key);
        if (!field) value.Fail(fmt::format("{} has no field '{}'", name, key));
        field->type->read(field->locate(instance), value, scope);
    }
}

void TypeInfo::Check(void* instance, const Data& data) const {
    for (const FieldInfo& field : fields) {
        // Judges the instance and not the data, so a default from the constructor can satisfy the
        // rule. A number of 0 counts as not given.
        const bool missing = field.required && !field.type->isSet(field.locate(instance));
        if (missing || (field.positive && !field.type->isPositive(field.locate(instance)))) {
            const Data* value = data.Find(field.name);
            (value ? *value : data)
                .Fail(fmt::format("{} of {} must {}", field.name, name, missing ? "be given" : "be above 0"));
        }
    }
}

void TypeInfo::Copy(void* to, const void* from) const {
    for (const FieldInfo& field : fields) field.type->copy(field.locate(to), field.locate(const_cast<void*>(from)));
}

void TypeInfo::Remap(void* instance, const CloneMap& copies) const {
    for (const FieldInfo& field : fields) field.type->remap(field.locate(instance), copies);
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*upcast)(void*)) {
    for (const FieldInfo& field : base.fields) {
        // `TypeOf` brings in the fields of `Component` first, and a described base brings them
        // again; the repeats are dropped here.
        if (FindField(field.name)) continue;
        // The lambda refers into `base.fields`, so the base description must outlive this one and
        // its list must not grow.
        fields.emplace_back(field).locate = [&field, upcast](void* self) { return field.locate(upcast(self)); };
    }
    for (const HandlerInfo& handler : base.handlers) {
        handlers.emplace_back(handler).call = [&handler, upcast](void* self, void* argument) {
            handler.call(upcast(self), argument);
        };
    }
}

const TypeInfo* Registry::Find(std::string_view name) const {
    const auto type = m_types.find(name);
    return type == m_types.end() ? nullptr : type->second;
}

void Registry::Insert(const TypeInfo& type) {
    // `TypeOf` sets `create` only for default-constructible classes derived from `Component`.
    if (!type.create) log::Fatal(fmt::format("{} is not a component that can be created", type.name));
    m_types.emplace(type.name, &type);
}

}  // namespace stone
