#pragma once

#include <type_traits>

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace stone {

class Collider;
struct Collision;

template <class T>
class Schema;

/// A piece of behaviour on an object. A class with authored fields or named handlers declares
/// `static void Describe(Schema<Class>&)`; see "engine/scene/schema.h".
class Component : public Trackable {
public:
    static void Describe(Schema<Component>& schema);

    Object& Owner() const { return *m_owner; }
    const TypeInfo& Type() const { return *m_type; }

    /// A disabled component gets no frame hooks; it still gets contacts and messages, and its routines run on.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return m_running; }

    // Shortcuts to the owner.
    template <class T>
    T* Get() const {
        return m_owner->Get<T>();
    }
    bool HasTag(std::string_view tag) const { return m_owner->HasTag(tag); }
    Vec2 Position() const { return m_owner->Position(); }
    void SetActive(bool active) const { m_owner->SetActive(active); }

    /// Runs the routine at once up to its first wait. It ends when the object is switched off or destroyed; on an
    /// object that is switched off it does not start.
    RoutineHandle Start(Routine routine);
    /// Stops the routine in `slot`, and starts the new one in its place.
    void Restart(RoutineHandle& slot, Routine routine);
    /// Includes the calling routine, which runs on to its next wait. Tweens and animation callbacks stay.
    void StopAllRoutines();
    /// Starts a routine that calls `action` after that much scaled time.
    RoutineHandle After(float seconds, std::function<void()> action);

protected:
    /// Subscribes a member function or a lambda until this component is destroyed.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        event.Add(this, std::move(handler));
    }
    template <class... Args, class Function, class Self>
    void Listen(Event<Args...>& event, Function Self::*handler) {
        event.Add(static_cast<Self*>(this), handler);
    }
    template <class... Args>
    void Unlisten(Event<Args...>& event) {
        event.Remove(this);
    }

    /// For `OnAuthor`: rejects the template, with its file and line.
    [[noreturn]] static void Refuse(const std::string& reason);

private:
    friend class Cloner;
    friend class Object;
    friend class Physics;
    friend struct RoutineTask;
    friend class TreeBuilder;
    friend class World;

    /// Runs on a template, never in the scene, once all fields of its tree are read: lays out and checks it.
    virtual void OnAuthor() {}
    /// Runs on all components of a clone, active or not, before any creation hook. For the engine's components, which
    /// must be usable from the creation hooks of the game's.
    virtual void OnBuilt() {}
    /// Runs once: inside the clone call, or when the object first becomes active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Runs once, before the first step or update, and after all creation hooks of the same scene or clone.
    virtual void OnStart() {}
    // The defaults of the three frame hooks take the component off their list.
    virtual void OnStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    /// Also runs just before `OnDestroy`.
    virtual void OnDisable() {}
    /// Runs when `OnCreate` has. The whole tree is still in place, and the hook may clone.
    virtual void OnDestroy() {}

    // Contacts of the colliders on this object, delivered after each physics step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    Object* m_owner = nullptr;
    const TypeInfo* m_type = nullptr;
    std::uint32_t m_routineEpoch = 0;  ///< Routines of an earlier epoch are stopped.
    std::uint8_t m_unusedHooks = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
};

/// A parameter that takes an object or any of its components: by reference, pointer or `Ref`.
class ObjectArg {
public:
    ObjectArg(std::nullptr_t) {}
    ObjectArg(Object& object) : m_object(&object) {}
    ObjectArg(Object* object) : m_object(object) {}
    ObjectArg(const Component& component) : m_object(&component.Owner()) {}
    ObjectArg(const Component* component) : m_object(component ? &component->Owner() : nullptr) {}
    template <class T>
    ObjectArg(const Ref<T>& ref) : ObjectArg(ref.Get()) {}

    Object* Get() const { return m_object; }
    Object* operator->() const { return &**this; }
    Object& operator*() const {
        if (!m_object) ReportAbsent(typeid(Object*));
        return *m_object;
    }

private:
    Object* m_object = nullptr;
};

/// An authored call: a handler name and the object that answers it. Written "Handler" for the nearest object upwards
/// that answers it, or "path.Handler".
struct Binding {
    Ref<Object> target;
    std::string handler;

    template <class... Argument>
    void Call(Argument&&... argument) const {
        if (target) target->Send(handler, argument...);
    }
};

}  // namespace stone
