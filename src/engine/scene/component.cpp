/*
 * Gives components their enabled state, their routines and the default frame hooks, while World
 * and Scheduler do the actual running.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/schema.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

// `action` is taken by value because the coroutine outlives the call that made it.
Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::Describe(Schema<Component>& schema) {
    schema.Field("enabled", &Component::m_enabled);
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Before creation the flag is just stored.
    if (m_created) World::Get().RefreshRunning(*this);
}

RoutineHandle Component::Start(Routine routine) {
    return m_owner->IsActive() ? Scheduler::Get().Start(*this, std::move(routine)) : RoutineHandle{};
}

void Component::Restart(RoutineHandle& slot, Routine routine) {
    // The old routine stops even if the owner is inactive; the slot then holds an empty handle.
    slot.Stop();
    slot = Start(std::move(routine));
}

void Component::StopAllRoutines() {
    ++m_routineEpoch;
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return Start(CallAfter(seconds, std::move(action)));
}

void Component::Refuse(const std::string& reason) {
    throw TemplateRefusal(reason);
}

void Component::OnStep() {
    // An override that also calls this default marks its own hook as unused.
    m_unusedHooks |= World::kStep;
}

void Component::OnUpdate() {
    m_unusedHooks |= World::kUpdate;
}

void Component::OnLateUpdate() {
    m_unusedHooks |= World::kLate;
}

}  // namespace stone
