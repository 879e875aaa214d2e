/*
 * Turns levers, pressure plates and one-time trigger areas into keyed signals. The lever last
 * touched by the hero becomes the master through an event that all levers hear; it alone sends
 * signals, and levers with its sync key copy its pose and state each frame. Plates stay on while a
 * load rests on them, and a trigger area fires once.
 */
#include "objects/signals/switches.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "objects/carrying.h"

namespace stone {
namespace {

constexpr float kHearing = 5;
constexpr float kSwing = 80;
constexpr float kLeansLeft = 45;    // At this angle or less
constexpr float kLeansRight = 315;  // At this angle or more

}  // namespace

bool IsLoad(const Collider& collider) {
    return collider.HasTag(GameConstant::TAG_PLAYER) || collider.HasTag(GameConstant::TAG_OBJECT_BOX) ||
           collider.HasTag(GameConstant::TAG_MONSTER_MOVE_GROUND);
}

void ObjectSwitch::Describe(Schema<ObjectSwitch>& schema) {
    schema.Field("m_keys", &ObjectSwitch::m_keys);
    schema.Field("m_syncKey", &ObjectSwitch::m_syncKey);
    schema.Field("m_invert", &ObjectSwitch::m_invert);
    schema.Field("m_switchJoin", &ObjectSwitch::m_switchJoin).Required();
    schema.Field("m_switchIcon", &ObjectSwitch::m_switchIcon).Required();
}

void ObjectSwitch::InitDirection() {
    auto* hinge = m_switchJoin->Get<HingeJoint>();
    if (!hinge) Refuse("m_switchJoin must have a HingeJoint");
    hinge->SetLimits(0, m_invert ? kSwing : -kSwing);
    // Both poses lie in a range that `OnUpdate` reads as off: 320 is at least 315 and gives
    // `m_invert`, here false; 42 is at most 45 and gives `!m_invert`, also false.
    m_switchJoin->SetLocalRotation(m_invert ? 42 : 320);
    m_switchIcon->SetLocalRotation(m_switchJoin->LocalRotation());
}

void ObjectSwitch::OnStart() {
    Listen(s_syncTransformEvent, &ObjectSwitch::OnSync);
    // Every lever compares itself with the one touched, so the old master steps down as the new
    // one takes over, whatever their sync keys.
    Listen(s_masterEvent, [this](const ObjectSwitch& touched) { m_master = &touched == this; });
}

void ObjectSwitch::OnTriggerEnter(Collider& other) {
    if (other.HasTag(GameConstant::TAG_PLAYER) && !m_master) s_masterEvent.Raise(*this);
}

void ObjectSwitch::OnUpdate() {
    // Brings the angle into 0 to 360, so that -40 reads as 320. Between the two thresholds the
    // state stays as it was.
    const float angle = DeltaAngle(180, m_switchJoin->LocalRotation()) + 180;
    if (angle >= kLeansRight) SetOn(m_invert);
    if (angle <= kLeansLeft) SetOn(!m_invert);
    m_switchIcon->SetLocalRotation(angle);
    if (m_master) s_syncTransformEvent.Raise(*this);
}

void ObjectSwitch::SetOn(bool on) {
    // The state is stored before the master check, so a follower keeps up silently and does not
    // signal an old change when it becomes master.
    if (std::exchange(m_on, on) == on || !m_master) return;
    for (const std::string& key : m_keys) {
        SoundManager::PlaySound3D("object-switch", kHearing, false, Position());
        GameController::DoTrigger(key, m_on);
    }
}

void ObjectSwitch::OnSync(const ObjectSwitch& master) {
    if (m_master || m_syncKey != master.m_syncKey) return;
    m_switchJoin->SetLocalPosition(master.m_switchJoin->LocalPosition());
    m_switchJoin->SetLocalRotation(master.m_switchJoin->LocalRotation());
    // With the state copied too, the follower's own `OnUpdate` finds nothing new in the copied
    // angle.
    m_on = master.m_on;
}

void ObjectSwitchChild::OnCollisionStay(const Collision& collision) {
    // Boarding is repeated while the contact lasts, not just when it begins.
    if (Player* player = RiderOf(collision.other)) Board(*player, Owner());
}

void ObjectSwitchChild::OnCollisionExit(const Collision& collision) {
    if (Player* player = RiderOf(collision.other)) Alight(*player, Owner());
}

void ObjectSwitchPress::Describe(Schema<ObjectSwitchPress>& schema) {
    schema.Field("m_key", &ObjectSwitchPress::m_key);
}

void ObjectSwitchPress::OnTriggerEnter(Collider& other) {
    if (!IsLoad(other)) return;
    m_colliders.emplace_back(other);
    SetOn(true);
}

void ObjectSwitchPress::OnTriggerExit(Collider& other) {
    // Loads that were destroyed on the plate are dropped here too, or they would hold it down for
    // good.
    std::erase_if(m_colliders, [&other](const Ref<Collider>& each) { return !each || each == &other; });
    // If the hero and a box are on the plate and the hero leaves, the box remains listed and the
    // plate stays on.
    SetOn(!m_colliders.empty());
}

void ObjectSwitchPress::SetOn(bool on) {
    // A second load, or one of two leaving, changes nothing and sends no signal.
    if (std::exchange(m_on, on) == on) return;
    if (on) SoundManager::PlaySound3D("object-switch-press", kHearing, false, Position());
    // The button is optional, but a child named `spine` must have a `Figure`.
    if (const Object* button = Owner().Find("spine")) button->Require<Figure>().Play(on ? "down" : "up");
    GameController::DoTrigger(m_key, on);
}

void ObjectTrigger::Describe(Schema<ObjectTrigger>& schema) {
    schema.Field("m_key", &ObjectTrigger::m_key);
    schema.Field("m_value", &ObjectTrigger::m_value);
}

void ObjectTrigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(GameConstant::TAG_PLAYER)) return;
    Destroy(this);  // A doomed object gets no further contacts.
    GameController::DoTrigger(m_key, m_value);
}

}  // namespace stone
