/*
 * Copies an object with its components and children in two passes. Copy builds the whole tree and
 * notes which copy belongs to which original; Clone then redirects references with that map, puts
 * the tree in place and, in the scene, runs the hooks. The map and the component list belong to
 * one clone, so each call takes a fresh Cloner.
 */
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace stone {

/// One call of `CloneObject`.
class Cloner {
public:
    Object& Clone(const Object& source, Object* parent, std::optional<Vec2> position) {
        // The copy is whole before it is inserted, so an object can be cloned under itself.
        std::unique_ptr<Object> tree = Copy(source, !parent || parent->m_inScene);
        // Waits for the whole tree, because a component may refer to a sibling that is copied
        // after it. References to objects outside the tree are not in the map and stay as they
        // are.
        for (Component* component : m_components) component->Type().Remap(dynamic_cast<void*>(component), m_copies);

        // An authoring hook may clone into its template, and the packer has no world.
        Object& copy = parent ? parent->Adopt(std::move(tree)) : World::Get().Insert(std::move(tree), nullptr);
        if (position) copy.SetPosition(*position);
        if (copy.m_inScene) {
            // All components are built before the activity refresh, so that creation hooks find
            // the others usable.
            for (Component* component : m_components) component->OnBuilt();
            World::Get().RefreshActivity(copy);
        }
        return copy;
    }

private:
    std::unique_ptr<Object> Copy(const Object& source, bool inScene) {
        auto copy = std::make_unique<Object>(source.m_name);
        m_copies.emplace(&source, copy.get());
        copy->m_tag = source.m_tag;
        copy->m_layer = source.m_layer;
        copy->m_position = source.m_position;
        copy->m_rotation = source.m_rotation;
        copy->m_scale = source.m_scale;
        copy->m_activeSelf = source.m_activeSelf;
        copy->m_inScene = inScene;

        for (const auto& original : source.m_components) {
            // Attach runs no hooks, unlike Add, as the fields are not copied yet.
            Component& component = copy->Attach(original->Type());
            original->Type().Copy(dynamic_cast<void*>(&component), dynamic_cast<const void*>(original.get()));
            m_copies.emplace(original.get(), &component);
            m_components.push_back(&component);
        }
        for (const auto& child : source.m_children) copy->Adopt(Copy(*child, inScene));
        return copy;
    }

    CloneMap m_copies;
    std::vector<Component*> m_components;
};

Object& CloneObject(const Object& source, Object* parent, std::optional<Vec2> position) {
    return Cloner().Clone(source, parent, position);
}

}  // namespace stone
