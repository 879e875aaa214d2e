#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/current.h"
#include "engine/scene/component.h"

namespace stone {

/// A scene that is loaded and waits to be activated.
class HeldScene {
public:
    /// The scene replaces the open one at the end of this frame.
    void Release() const;

private:
    friend class World;

    explicit HeldScene(Object& scene) : m_scene(scene) {}

    Ref<Object> m_scene;
};

/// The open scene: owns its objects, runs their hooks, and decides when they come and go.
class World : public Current<World> {
public:
    World();
    ~World();

    /// Raised with the new scene's name, after its creation hooks.
    Event<const std::string&> sceneChangedEvent;

    const std::string& SceneName() const { return m_sceneName; }
    /// Loads a scene with everything that it names; nothing when there is no such scene.
    std::optional<HeldScene> HoldScene(std::string_view name);
    /// Holds and releases in one.
    void ChangeScene(std::string_view name);
    /// True while the objects of a scene that is being left are destroyed: removal hooks should spawn nothing then.
    bool IsClosing() const { return m_closing; }
    /// Makes the object a root that survives scene changes.
    void KeepAcrossScenes(Object& object);

    /// A scene is one root named after it; other roots are survivors and objects that were given no parent.
    std::vector<Object*> Roots() const;
    Object& Create(std::string name, Object* parent = nullptr);

    // Searches see active objects, in tree order. They walk the whole scene: keep what they find.
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;

    template <class T>
    T* Find() const {
        for (const auto& root : m_roots) {
            if (T* found = root->IsActive() ? root->GetInChildren<T>() : nullptr) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const auto& root : m_roots) {
            if (!root->IsActive()) continue;
            for (T* found : root->GetAllInChildren<T>()) all.push_back(found);
        }
        return all;
    }

    // The parts of a frame, in the order of `Engine::Frame`.
    void RunStartHooks();
    void RunStepHooks();
    void RunUpdateHooks();
    void RunLateHooks();
    /// Destroys what is doomed, and opens a released scene.
    void EndFrame();
    /// Destroys everything, survivors too.
    void Clear();

private:
    friend class Cloner;
    friend class Component;
    friend class HeldScene;
    friend class Object;
    friend void Destroy(ObjectArg object, float delay);
    friend void DestroyNow(ObjectArg object);

    enum Hook : std::uint8_t { kStep = 1, kUpdate = 2, kLate = 4 };
    struct Sentence {
        Ref<Object> object;
        float delay;
    };

    std::vector<std::unique_ptr<Object>>& SiblingsOf(const Object& object);
    std::unique_ptr<Object> Detach(Object& object);
    Object& Insert(std::unique_ptr<Object> object, Object* parent);
    void RefreshActivity(Object& object);
    void RefreshRunning(Component& component);
    void RunHooks(std::vector<Ref<Component>>& list, Hook hook, void (Component::*call)());
    void Doom(Object& object, float delay);
    void Remove(Object& object);
    void CloseScene(bool survivorsToo);

    std::vector<std::unique_ptr<Object>> m_roots;
    /// Destroyed objects keep their memory to the end of the frame, since their code may still be running.
    std::vector<std::unique_ptr<Object>> m_graveyard;
    std::vector<Ref<Component>> m_unstarted;
    std::vector<Ref<Component>> m_stepping;
    std::vector<Ref<Component>> m_updating;
    std::vector<Ref<Component>> m_lateUpdating;
    std::vector<Sentence> m_dooms;
    Ref<Object> m_releasedScene;
    std::string m_sceneName;
    bool m_closing = false;
};

/// Copies a template or a scene object, with the described fields as they are now, as the last child of `parent`.
/// References into the copied tree are remapped. The copy keeps the local placement, unless it is given a scene
/// position; when it is active, its creation hooks have run on return.
Object& CloneObject(const Object& source, Object* parent, std::optional<Vec2> position = {});

/// `CloneObject` for an object or a component, giving the copy of what it was given.
template <class T>
T& Clone(T& source, Object* parent = nullptr, std::optional<Vec2> position = {}) {
    if constexpr (std::is_same_v<T, Object>) {
        return CloneObject(source, parent, position);
    } else {
        return CloneObject(source.Owner(), parent, position).template Require<T>();
    }
}

template <class T>
T& Clone(const Ref<T>& source, Object* parent = nullptr, std::optional<Vec2> position = {}) {
    return Clone(*source, parent, position);
}

template <class T>
T& Clone(Ref<T>& source, Object* parent = nullptr, std::optional<Vec2> position = {}) {
    return Clone(*source, parent, position);
}

/// Destroys the object (given a component: its whole object) at the end of the frame in which `delay` seconds of scaled
/// time have passed. Does nothing for an absent one.
void Destroy(ObjectArg object, float delay = 0);
void DestroyNow(ObjectArg object);

}  // namespace stone
