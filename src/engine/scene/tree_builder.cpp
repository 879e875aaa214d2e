/*
 * Turns authored data into a tree of objects. `ExpandTemplate` first resolves `extends` into one
 * plain tree, which the builder keeps in `m_tree`. `Build` then creates the objects and attaches
 * components with their fields unread, noting each pair in `m_unread`, and `ReadFields` fills them
 * once the whole tree stands. The noted pointers lead into `m_tree` and the built objects, so both
 * must still be alive when `ReadFields` runs.
 */
#include "engine/scene/tree_builder.h"

#include <fmt/core.h>

#include "engine/scene/codec.h"

namespace stone {
namespace {

constexpr int kDeepestExtension = 64;

bool NamesComponent(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

Data& Slot(Data& map, std::string_view key, const Origin& origin) {
    Data* present = map.Find(key);
    return present ? *present : map.Set(key, Data(Data::Kind::Map, origin));
}

void Remove(Data& map, const std::string& key, const Data& removal) {
    if (!map.Find(key))
        removal.Fail(fmt::format("'{}' is empty and removes nothing; write {{}} for the defaults", key));
    map.Erase(key);
}

void Apply(Data& object, const Data& overrides, int depth) {
    if (const Data* base = overrides.Find("extends")) {
        const Data* extended = Assets::Get().FindData("templates", base->Text());
        if (!extended) base->Fail(fmt::format("there is no template '{}'", base->Text()));
        // Each extension adds one and children pass the count on, so a template that contains
        // itself as a child is caught too.
        if (depth > kDeepestExtension) base->Fail(fmt::format("'{}' extends itself", base->Text()));
        // Whatever the slot had inherited is dropped; the named base goes in first, then the
        // overrides on top of it.
        object = Data(Data::Kind::Map);
        Apply(object, *extended, depth + 1);
    }
    for (const auto& [key, value] : overrides.Entries()) {
        // `Build` refuses keys it does not know, so these two must not reach the result.
        if (key == "extends" || key == "abstract") continue;
        if (value.IsNull()) {
            Remove(object, key, value);
        } else if (key != "children") {
            Slot(object, key, value.Where()).Merge(value);
        } else {
            Data& children = Slot(object, key, value.Where());
            for (const auto& [name, child] : value.Entries()) {
                if (child.IsNull()) {
                    Remove(children, name, child);
                } else {
                    // Recursion instead of a plain merge lets a child have its own `extends` and
                    // removals.
                    Apply(Slot(children, name, child.Where()), child, depth);
                }
            }
        }
    }
    object.Merge(Data(Data::Kind::Map, overrides.Where()));
}

}  // namespace

Data ExpandTemplate(const Data& object) {
    Data expanded(Data::Kind::Map);
    Apply(expanded, object, 0);
    return expanded;
}

std::unique_ptr<Object> TreeBuilder::Build(std::string_view name, const Data& data) {
    auto object = std::make_unique<Object>(std::string(name));
    for (const auto& [key, value] : data.Entries()) {
        if (NamesComponent(key)) {
            // "Image border" and "Image fill" both name `Image`, so one object can hold two of a
            // type under different keys. Without a space the whole key is the type name.
            const std::string_view typeName = std::string_view(key).substr(0, key.find(' '));
            const TypeInfo* type = Registry::Get().Find(typeName);
            if (!type) value.Fail(fmt::format("there is no component '{}'", typeName));
            m_unread.push_back({&object->Attach(*type), &value});
        } else if (key == "tag") {
            object->m_tag = value.Text();
        } else if (key == "layer") {
            object->m_layer = ReadAs<Layer>(value);
        } else if (key == "position") {
            object->m_position = ReadAs<Vec2>(value);
        } else if (key == "rotation") {
            object->m_rotation = value.Float();
        } else if (key == "scale") {
            object->m_scale = ReadAs<Vec2>(value);
        } else if (key == "active") {
            object->m_activeSelf = value.Bool();
        } else if (key != "children" && key != "map") {  // "map" tells the packer where a map's shapes go.
            value.Fail(fmt::format("an object has no '{}'", key));
        }
    }
    if (const Data* children = data.Find("children")) {
        for (const auto& [childName, child] : children->Entries()) object->Adopt(Build(childName, child));
    }
    return object;
}

void TreeBuilder::ReadFields() {
    const auto forEach = [this](auto visit) {
        for (const auto& [component, fields] : m_unread) {
            try {
                // The inner handler turns a refusal into an `AssetError`, which only an enclosing
                // try can catch; that one adds the object's path.
                try {
                    visit(*component, *fields);
                } catch (const TemplateRefusal& refusal) {
                    fields->Fail(refusal.what());
                }
            } catch (const AssetError& error) {
                throw AssetError(fmt::format("{} (in {})", error.what(), component->Owner().Path()));
            }
        }
    };
    forEach([](Component& each, const Data& fields) {
        // The cast to `void*` gives the start of the complete object, which the schema casts back
        // to its class; a `Component*` may hold another address.
        each.Type().Read(dynamic_cast<void*>(&each), fields, &each.Owner());
    });
    forEach([](Component& each, const Data& fields) { each.Type().Check(dynamic_cast<void*>(&each), fields); });
    // Runs last, so a hook finds the fields of all components read and checked.
    forEach([](Component& each, const Data&) { each.OnAuthor(); });
}

}  // namespace stone
