/*
 * Launches the hero in two ways: a spring gives one push along its up axis, and a fan lifts
 * through a buoyancy effector fitted to its height. Springs share one static event, so the hero's
 * entry into one blocks all that listen, itself included, and an exit frees them.
 */
#include "objects/platforms/launchers.h"

#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/physics/effectors.h"
#include "engine/physics/shapes.h"
#include "engine/scene/schema.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player.h"
#include "objects/carrying.h"

namespace stone {
namespace {

constexpr float kHearingDistance = 5;

}  // namespace

void ObjectSprings::Describe(Schema<ObjectSprings>& schema) {
    schema.Field("m_force", &ObjectSprings::m_force);
    schema.Field("m_animator", &ObjectSprings::m_animator).Required();
}

void ObjectSprings::OnCreate() {
    Listen(m_triggerEvent, [this](bool blocked) { m_collid = blocked; });
}

void ObjectSprings::OnStart() {
    m_animator->Play("idle", kLoop);
}

void ObjectSprings::OnTriggerEnter(Collider& other) {
    const Player* hero = RiderOf(other);
    if (!hero || m_collid) return;
    // Raised before the push, so a neighbour that the hero touches before the next exit is already
    // blocked.
    m_triggerEvent.Raise(true);
    hero->controller().AddSpringForce(Owner().Up() * m_force);
    SoundManager::PlaySound3D("object-loxo", kHearingDistance, false, Position());
    m_animator->Play("animation");
    m_animator->Queue("idle", kLoop);
}

void ObjectSprings::OnTriggerExit(Collider& other) {
    if (RiderOf(other)) m_triggerEvent.Raise(false);
}

void ObjectFan::Describe(Schema<ObjectFan>& schema) {
    schema.Field("m_collider", &ObjectFan::m_collider).Required();
    schema.Field("m_effector", &ObjectFan::m_effector).Required();
    schema.Field("m_wind", &ObjectFan::m_wind).Required();
    schema.Field("m_height", &ObjectFan::m_height).Positive();
}

void ObjectFan::UpdateHeight() {
    m_collider->SetSize({m_collider->Size().x, m_height});
    // Half the height up keeps the foot at the origin: height 6 puts the centre at 3 and the
    // column from 0 to 6.
    m_collider->SetOffset({0, m_height / 2});
    // Height 6 gives scale 0.8, which is 8 units of wind, 2 more than the column.
    m_wind->SetLocalScale({m_wind->LocalScale().x, m_height * 0.1f + 0.2f});
    // One unit above the column's top, so a body at the top is still below the surface.
    m_effector->SetSurfaceLevel(m_height + 1);
}

void ObjectFan::OnTriggerEnter(Collider& other) {
    if (const Player* hero = RiderOf(other)) hero->controller().FakeJump();
}

}  // namespace stone
