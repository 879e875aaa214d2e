/*
 * Starts routines on one shared object, created when there is none, and gives back an empty handle
 * while the world is closing.
 */
#include "core/coroutine_helper.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

RoutineHandle CoroutineHelper::NewCoroutine(Routine routine) {
    if (World::Get().IsClosing()) return {};
    if (!m_go) m_go = World::Get().Create("corountine");
    return m_go->Add<CoroutineHelper>().StartTimer(std::move(routine));
}

}  // namespace stone
