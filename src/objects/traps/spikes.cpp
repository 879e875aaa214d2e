/*
 * Runs two spike traps: a strip that fits its halves to a width, and a hanging spike that falls
 * once. For the spike, ObjectFlaxFall notices the hero, sets m_fall and lets the body go after a
 * delay. ObjectFlaxFallChild reads that flag through IsFall, and on its first contact deals the
 * damage and destroys the whole trap.
 */
#include "objects/traps/spikes.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {
namespace {

constexpr float kHearingDistance = 10;
constexpr Vec2 kTremble{0.08f, 0};
constexpr int kTrembleRate = 30;

}  // namespace

void ObjectFlax::Describe(Schema<ObjectFlax>& schema) {
    schema.Extends<Trap>();
    schema.Field("m_width", &ObjectFlax::m_width).Positive();
    schema.Field("m_forceMagnitude", &ObjectFlax::m_forceMagnitude);
    schema.Field("m_left", &ObjectFlax::m_left).Required();
    schema.Field("m_right", &ObjectFlax::m_right).Required();
    schema.Field("m_item", &ObjectFlax::m_item).Required();
}

void ObjectFlax::OnAuthor() {
    ResizeWidth();
    UpdateForce();
}

void ObjectFlax::ResizeWidth() {
    const float y = m_left->Owner().LocalPosition().y;
    // With a width of 5, each half is 2.5 wide and centred 1.25 from the middle, so the two meet
    // at 0. Both take the height of the left one.
    m_left->Owner().SetLocalPosition({-m_width / 4, y});
    m_right->Owner().SetLocalPosition({m_width / 4, y});
    for (const auto& zone : {m_left, m_right}) zone->SetSize({m_width / 2, zone->Size().y});
    m_item->SetWidth(m_width);
}

void ObjectFlax::UpdateForce() {
    for (const auto& zone : {m_left, m_right}) {
        auto* effector = zone->Get<AreaEffector>();
        if (!effector) Refuse("each zone of a spike strip needs an AreaEffector");
        effector->SetForce(static_cast<float>(m_forceMagnitude));
    }
}

void ObjectFlaxFall::Describe(Schema<ObjectFlaxFall>& schema) {
    schema.Extends<Trap>();
    schema.Field("m_timeDelay", &ObjectFlaxFall::m_timeDelay);
    schema.Field("m_bodyRigid", &ObjectFlaxFall::m_bodyRigid).Required();
    schema.Field("m_bodyBox", &ObjectFlaxFall::m_bodyBox).Required();
    schema.Field("m_layerGround", &ObjectFlaxFall::m_layerGround);
}

void ObjectFlaxFall::OnStart() {
    const auto ground = Physics::Raycast(Position(), -Owner().Up(), kUnlimited, m_layerGround);
    if (!ground) return;
    // The box reaches from the spike to the ground: with ground 6 below, it is 6 high with an
    // offset of -3. Without ground it keeps the size it was given.
    m_bodyBox->SetSize({m_bodyBox->Size().x, ground->distance});
    m_bodyBox->SetOffset({0, -ground->distance / 2});
}

void ObjectFlaxFall::OnTriggerEnter(Collider& other) {
    // A spike falls only once; m_fall is never reset.
    if (m_fall || !other.HasTag(GameConstant::TAG_PLAYER)) return;
    m_bodyBox->SetEnabled(false);
    m_fall = true;
    Start(IFall());
}

Routine ObjectFlaxFall::IFall() {
    tween::ShakePosition(m_bodyRigid, m_timeDelay, kTremble, kTrembleRate);
    co_await Seconds(m_timeDelay);
    // A shake that still set the position would work against physics, which takes the body over
    // below.
    tween::Kill(m_bodyRigid->Owner());
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_FLAX_FALL, kHearingDistance, false, m_bodyRigid->Position());
    m_bodyRigid->SetBodyType(BodyType::Dynamic);
}

void ObjectFlaxFallChild::Describe(Schema<ObjectFlaxFallChild>& schema) {
    schema.Field("m_flax", &ObjectFlaxFallChild::m_flax).Required();
    schema.Field("m_effectDead", &ObjectFlaxFallChild::m_effectDead).Required();
}

void ObjectFlaxFallChild::OnTriggerEnter(Collider& other) {
    // Contacts while the spike still hangs are ignored. m_fall is set before the tremble, so those
    // during the delay count already.
    if (m_stop || !m_flax->IsFall()) return;
    m_stop = true;
    // Whatever is met shatters the spike, but only the hero is hurt.
    HurtOnTouch(other, m_flax->GetDamage());
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_FLAX_DESTROY, kHearingDistance, false, Position());
    // The effect goes under the trap's parent, because anything under the trap would be destroyed
    // with it.
    Clone(m_effectDead, m_flax->Owner().Parent(), Position()).SetActive(true);
    Destroy(m_flax);
}

}  // namespace stone
