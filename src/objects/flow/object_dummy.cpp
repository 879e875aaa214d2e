/*
 * Clones dummyObject where the owner stood when the owner is destroyed, unless the game is being
 * quit or the world is closing.
 */
#include "objects/flow/object_dummy.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"

namespace stone {

void ObjectDummy::Describe(Schema<ObjectDummy>& schema) {
    schema.Field("dummyObject", &ObjectDummy::dummyObject).Required();
}

void ObjectDummy::SpawnObject() {
    // Placed under the owner's parent, so the clone does not go down with the owner.
    Clone(dummyObject, Owner().Parent(), Position());
}

void ObjectDummy::OnCreate() {
    Listen(GameController::quitEvent, [this](QuitGameReason /*reason*/) { m_isQuitting = true; });
}

void ObjectDummy::OnDestroy() {
    if (!m_isQuitting && !World::Get().IsClosing()) SpawnObject();
}

}  // namespace stone
