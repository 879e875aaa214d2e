/*
 * Carries objects through their lives. RefreshActivity and RefreshRunning turn changes of state
 * into hooks, and a running component passes through RunStartHooks once before the step, update
 * and late lists can call it. Destroy and HeldScene::Release leave requests that EndFrame carries
 * out, while DestroyNow removes at once. Either way a removed object waits in m_graveyard until
 * the last line of EndFrame.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scheduler.h"

namespace stone {

// A second release in the same frame replaces the first, since there is one slot.
void HeldScene::Release() const {
    World::Get().m_releasedScene = m_scene;
}

World::World() = default;

World::~World() = default;

std::optional<HeldScene> World::HoldScene(std::string_view name) {
    Object* scene = Assets::Get().FindScene(name);
    return scene ? std::optional(HeldScene(*scene)) : std::nullopt;
}

void World::ChangeScene(std::string_view name) {
    if (const auto scene = HoldScene(name)) return scene->Release();
    log::Error("there is no scene '{}'", name);
}

// It has to be a root, because CloseScene looks at m_survives on roots only.
void World::KeepAcrossScenes(Object& object) {
    object.SetParent(nullptr);
    object.m_survives = true;
}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> roots;
    for (const auto& root : m_roots) roots.push_back(root.get());
    return roots;
}

Object& World::Create(std::string name, Object* parent) {
    Object& object = Insert(std::make_unique<Object>(std::move(name)), parent);
    // A child takes both flags from its parent, so what is created under a template stays out of
    // the scene.
    object.m_inScene = !parent || parent->m_inScene;
    object.m_active = !parent || parent->m_active;
    return object;
}

Object* World::FindWithTag(std::string_view tag) const {
    const std::vector<Object*> all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> all;
    for (const auto& root : m_roots) {
        root->ForEachInTree([&](Object& object) {
            if (object.IsActive() && object.HasTag(tag)) all.push_back(&object);
        });
    }
    return all;
}

std::vector<std::unique_ptr<Object>>& World::SiblingsOf(const Object& object) {
    return object.m_parent ? object.m_parent->m_children : m_roots;
}

std::unique_ptr<Object> World::Detach(Object& object) {
    auto& siblings = SiblingsOf(object);
    const auto place = siblings.begin() + object.SiblingIndex();
    std::unique_ptr<Object> detached = std::move(*place);
    siblings.erase(place);
    return detached;
}

Object& World::Insert(std::unique_ptr<Object> object, Object* parent) {
    if (parent) return parent->Adopt(std::move(object));
    object->m_parent = nullptr;
    object->Invalidate();
    return *m_roots.emplace_back(std::move(object));
}

void World::RefreshActivity(Object& object) {
    // The whole tree has its new state before the first hook runs.
    std::vector<Component*> affected;
    const auto refresh = [&affected](auto& self, Object& each) -> void {
        const bool active = each.m_inScene && each.m_activeSelf && (!each.m_parent || each.m_parent->m_active);
        // An unchanged object ends the descent: a child that is itself switched off stays inactive
        // when its parent wakes, and so does all below it.
        if (active == each.m_active) return;
        each.m_active = active;
        for (const auto& component : each.m_components) {
            if (!active) component->StopAllRoutines();
            affected.push_back(component.get());
        }
        for (const auto& child : each.m_children) self(self, *child);
    };
    refresh(refresh, object);
    // The flags are read again for each component, so one whose object an earlier hook switched
    // off is not enabled.
    for (Component* component : affected) RefreshRunning(*component);
}

// OnCreate runs once, when the owner is first active, even if the component is disabled; OnEnable
// and OnDisable follow changes of m_running.
void World::RefreshRunning(Component& component) {
    const auto isPresent = [&owner = component.Owner()] { return owner.m_active && !owner.m_dying; };
    if (isPresent() && !component.m_created) {
        component.m_created = true;
        component.OnCreate();
    }
    // Asked afresh, since OnCreate may have deactivated or removed the owner.
    const bool running = isPresent() && component.m_enabled;
    if (running == component.m_running) return;
    // Set before the hook, so that a nested call from inside it finds nothing changed and returns.
    component.m_running = running;
    if (!running) return component.OnDisable();
    // Switching on, off and on again before the start queues two entries; m_started lets only the
    // first call OnStart.
    if (!component.m_started) m_unstarted.emplace_back(component);
    component.OnEnable();
}

void World::RunStartHooks() {
    // What a start hook builds joins the queue.
    for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
        Component* component = m_unstarted[i];
        // An entry that is not running is dropped here; its next OnEnable queues it again.
        if (!component || !component->m_running || component->m_started) continue;
        component->m_started = true;
        for (auto* list : {&m_stepping, &m_updating, &m_lateUpdating}) list->emplace_back(component);
        component->OnStart();
    }
    m_unstarted.clear();
}

void World::RunHooks(std::vector<Ref<Component>>& list, Hook hook, void (Component::*call)()) {
    // With m_unusedHooks at 6 a component leaves the update and late lists (6 & 2, 6 & 4) but
    // stays in the step list (6 & 1 is 0).
    std::erase_if(list, [hook](const Ref<Component>& each) { return !each || (each->m_unusedHooks & hook) != 0; });
    for (const Ref<Component>& each : list) {
        // Checked just before each call, since an earlier hook in this pass may have disabled or
        // removed the component.
        if (each && each->m_running) (each.Get()->*call)();
    }
}

void World::RunStepHooks() {
    RunHooks(m_stepping, kStep, &Component::OnStep);
}

void World::RunUpdateHooks() {
    RunHooks(m_updating, kUpdate, &Component::OnUpdate);
}

void World::RunLateHooks() {
    RunHooks(m_lateUpdating, kLate, &Component::OnLateUpdate);
}

void World::Doom(Object& object, float delay) {
    if (object.m_dying) return;
    if (!object.m_inScene) return log::Error("the template '{}' cannot be destroyed", object.Path());
    object.m_doomed |= delay <= 0;
    m_dooms.push_back({object, delay});
}

void World::Remove(Object& object) {
    if (object.m_dying) return;

    // Parents hear first and the tree is read afresh, so a hook can still move a rider out of it.
    const auto notify = [this](auto& self, Object& each) -> void {
        // Set before any hook: a nested Remove then returns at once, and RefreshRunning can only
        // disable, never create or enable.
        each.m_dying = each.m_doomed = true;
        for (std::size_t i = 0; i < each.m_components.size(); ++i) {
            Component& component = *each.m_components[i];
            RefreshRunning(component);
            // A component that was never active had no OnCreate, so it gets no OnDestroy.
            if (component.m_created) component.OnDestroy();
        }
        // Repeats until no living child is left, since hooks may add or move children during a
        // pass.
        while (!std::ranges::all_of(each.m_children, &Object::m_dying)) {
            for (Object* child : each.Children()) {
                if (child->m_parent == &each && !child->m_dying) self(self, *child);
            }
        }
    };
    notify(notify, object);

    const auto expire = [](Object& each) {
        each.m_active = each.m_inScene = false;
        each.Expire();
        for (const auto& component : each.m_components) component->Expire();
    };
    // Waits for all hooks, so m_active and m_inScene are not cleared under them.
    object.ForEachInTree(expire, Search::All);
    m_graveyard.push_back(Detach(object));
}

void World::CloseScene(bool survivorsToo) {
    m_closing = true;
    const auto goes = [survivorsToo](const auto& root) { return survivorsToo || !root->m_survives; };
    // The search starts over after each removal, because Remove erases from m_roots and its hooks
    // may change the roots too.
    for (auto root = std::ranges::find_if(m_roots, goes); root != m_roots.end();
         root = std::ranges::find_if(m_roots, goes)) {
        Remove(**root);
    }
    m_closing = false;
}

void World::EndFrame() {
    // Removal hooks may doom more.
    for (std::size_t i = 0; i < m_dooms.size(); ++i) {
        // The current frame counts too: at 0.02 a frame, a delay of 0.05 goes to 0.03, 0.01, then
        // -0.01, and the third EndFrame removes the object.
        m_dooms[i].delay -= Time::Delta();
        if (m_dooms[i].object && m_dooms[i].delay <= 0) Remove(*m_dooms[i].object);
    }
    std::erase_if(m_dooms, [](const Sentence& each) { return !each.object; });

    // The slot is emptied first, so a scene released by a hook during this change waits for the
    // next EndFrame.
    if (const Object* scene = std::exchange(m_releasedScene, nullptr)) {
        CloseScene(false);
        m_sceneName = scene->Name();
        CloneObject(*scene, nullptr);
        sceneChangedEvent.Raise(m_sceneName);
    }
    Scheduler::Get().Sweep();
    m_graveyard.clear();
}

void World::Clear() {
    CloseScene(true);
    // Comes after the removal hooks, so that a scene they release is not opened by EndFrame.
    m_releasedScene = nullptr;
    EndFrame();
}

void Destroy(ObjectArg object, float delay) {
    if (object.Get()) World::Get().Doom(*object, delay);
}

// The removal hooks have run on return. A template is passed over silently, where Destroy logs an
// error.
void DestroyNow(ObjectArg object) {
    if (object.Get() && object->IsInScene()) World::Get().Remove(*object);
}

}  // namespace stone
