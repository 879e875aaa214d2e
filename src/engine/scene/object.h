#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/layer.h"

namespace stone {

class Component;
struct TypeInfo;

template <class T>
const TypeInfo& TypeOf();

/// What re-parenting leaves as it is.
enum class Keep { ScenePlacement, LocalPlacement };

/// Whether a search sees objects that are switched off.
enum class Search { Active, All };

/// A node of the scene tree: a name, a placement and components. A parent owns its children and its components.
class Object final : public Trackable {
public:
    explicit Object(std::string name);
    ~Object() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;

    const std::string& Tag() const { return m_tag; }
    bool HasTag(std::string_view tag) const { return m_tag == tag; }
    Layer GetLayer() const { return m_layer; }

    /// The object's own switch.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// In the scene, and switched on together with all its ancestors.
    bool IsActive() const { return m_active; }
    /// Switching off ends the routines of the whole tree; its subscriptions and tweens stay.
    void SetActive(bool active);
    /// False for a template.
    bool IsInScene() const { return m_inScene; }
    /// Will be destroyed at the end of the frame, itself or with an ancestor.
    bool IsDoomed() const { return m_doomed || (m_parent && m_parent->IsDoomed()); }

    // The tree

    Object* Parent() const { return m_parent; }
    /// Null makes it a root of the scene. It becomes the last child.
    void SetParent(Object* parent, Keep keep = Keep::ScenePlacement);
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Object& ChildAt(int index) const { return *m_children.at(index); }
    /// A copy, so that the loop over it may change the tree.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    /// Held to the last place.
    void SetSiblingIndex(int index);
    /// Follows a path of names ("bar/fill", ".." too), active or not.
    Object* Find(std::string_view path) const;
    /// Like `Find`, for what must be there.
    Object& Child(std::string_view path) const;

    /// Visits this object and its descendants, parents first. The visit must not change the tree.
    template <class Visit>
    void ForEachInTree(Visit&& visit, Search search = Search::Active) {
        visit(*this);
        for (const auto& child : m_children) {
            if (search == Search::All || child->m_activeSelf) child->ForEachInTree(visit, search);
        }
    }

    // Placement. Angles are degrees, counter-clockwise.

    Vec2 LocalPosition() const { return m_position; }
    float LocalRotation() const { return m_rotation; }
    Vec2 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    void SetLocalScaleX(float x) { SetLocalScale({x, m_scale.y}); }

    Vec2 Position() const { return Placement().origin; }
    /// A mirrored ancestor reverses the turns below it, so that the placement is `Rotation()` after `Scale()`.
    float Rotation() const;
    /// The product of the local scales up to the root, signs included.
    Vec2 Scale() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void Translate(Vec2 sceneOffset) { SetPosition(Position() + sceneOffset); }
    /// The rotated axes; scale and mirroring do not change them.
    Vec2 Right() const { return Vec2::FromAngle(Rotation()); }
    Vec2 Up() const { return Vec2::FromAngle(Rotation() + 90); }

    /// Local coordinates to scene coordinates.
    const Affine& Placement() const {
        if (m_placementStale) RefreshPlacement();
        return m_placement;
    }
    Vec2 ToScene(Vec2 local) const { return Placement().Point(local); }
    Vec2 ToLocal(Vec2 scene) const { return Placement().Inverse().Point(scene); }
    /// Differs from the last reading when the object or an ancestor was moved or re-parented since.
    std::uint32_t PlacementStamp() const {
        Placement();
        return m_stamp;
    }

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// Needs "engine/scene/schema.h". On an active object the creation hook has run when this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);

    /// The first component of that class or a derived one, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Like `Get`, for what must be there.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ReportMissing(typeid(T));
        return *found;
    }

    /// The component at a path that must be there: `bar.Child<Image>("border/fill")`.
    template <class T>
    T& Child(std::string_view path) const {
        return Child(path).Require<T>();
    }

    /// The searches below include the object itself.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren(Search search = Search::Active) {
        T* found = nullptr;
        ForEachInTree([&found](Object& object) { found = found ? found : object.Get<T>(); }, search);
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) {
        std::vector<T*> all;
        const auto collect = [&all](Object& object) {
            for (const auto& component : object.m_components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        };
        ForEachInTree(collect, search);
        return all;
    }

    /// Calls the handler of that name on every component that describes one; logs an error when none does.
    void Send(std::string_view handler) { Deliver(handler, nullptr, typeid(void)); }
    template <class Argument>
    void Send(std::string_view handler, Argument&& argument) {
        Deliver(handler, &argument, typeid(std::remove_cvref_t<Argument>*));
    }
    bool Answers(std::string_view handler) const;

private:
    friend class Cloner;
    friend class TreeBuilder;
    friend class World;

    Object& Adopt(std::unique_ptr<Object> child);
    Component& Attach(const TypeInfo& type);
    void Invalidate();
    void RefreshPlacement() const;
    void Deliver(std::string_view handler, const void* argument, const std::type_info& pointerType);
    [[noreturn]] void ReportMissing(const std::type_info& type) const;

    std::string m_name;
    std::string m_tag;
    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    mutable Affine m_placement;
    mutable bool m_placementStale = true;
    std::uint32_t m_stamp = 0;

    Layer m_layer;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_inScene = false;
    bool m_doomed = false;
    bool m_dying = false;
    bool m_survives = false;
};

}  // namespace stone
