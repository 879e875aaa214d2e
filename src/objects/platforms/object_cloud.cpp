/*
 * Runs a cycle of shaking, vanishing and coming back through two routines that start each other.
 * The handlers of the top trigger keep `m_targets`, and an arrival in Idle starts Fade. From then
 * on the cycle runs through whether or not anyone stays; at its end Show looks at the list to
 * choose between Idle and another Fade.
 */
#include "objects/platforms/object_cloud.h"

#include <algorithm>

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player.h"
#include "objects/carrying.h"

namespace stone {
namespace {

constexpr float kHearingDistance = 5;
constexpr float kRisingSpeed = 0.5f;

}  // namespace

void ObjectCloud::Describe(Schema<ObjectCloud>& schema) {
    schema.Field("m_timeShow", &ObjectCloud::m_timeShow);
    schema.Field("m_timeHide", &ObjectCloud::m_timeHide);
    schema.Handler("OnTopTriggerStay", &ObjectCloud::OnTopTriggerStay);
    schema.Handler("OnTopTriggerExit", &ObjectCloud::OnTopTriggerExit);
}

void ObjectCloud::OnStart() {
    m_collider = Owner().Require<Collider>();
    m_animation = Owner().Require<Figure>();
    m_animation->Play("idle", kLoop);
}

void ObjectCloud::OnTopTriggerStay(Collider& other) {
    if (Player* hero = RiderOf(other)) {
        CharacterController2D& body = hero->controller();
        // The ground probe also finds the cloud for a moment on the way up, so only the speed tells.
        const bool risesThrough = body.Body().Velocity().y > kRisingSpeed;
        // Returns before the list is touched, so a jump through from below does not set off the
        // cloud.
        if (risesThrough) return body.UnFreezeX();
    } else if (!other.HasTag(GameConstant::TAG_OBJECT_BOX)) {
        return;
    }
    // Stay is reported repeatedly for the same collider, which must be listed once.
    if (std::ranges::find(m_targets, &other, &Ref<Collider>::Get) == m_targets.end()) m_targets.emplace_back(&other);
    // In any other state the cycle is already running, and a second Fade would run against it.
    if (m_state == State::Idle) Start(Fade());
}

void ObjectCloud::OnTopTriggerExit(Collider& other) {
    std::erase_if(m_targets, [&other](const Ref<Collider>& target) { return target.Get() == &other; });
}

Routine ObjectCloud::Fade() {
    m_state = State::Shake;
    m_animation->Play("hit", kLoop);
    co_await Seconds(m_timeShow);
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CLOUD_OUT, kHearingDistance, false, Position());
    m_collider->SetEnabled(false);
    m_state = State::Hide;
    co_await m_animation->Play("off");
    Start(Show());
}

Routine ObjectCloud::Show() {
    co_await Seconds(m_timeHide);
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CLOUD_IN, kHearingDistance, false, Position());
    m_state = State::Show;
    co_await m_animation->Play("on");
    // Solid again after the animation: with the default times the collider is off for 2 seconds
    // plus both animations.
    m_collider->SetEnabled(true);
    if (m_targets.empty()) {
        m_state = State::Idle;
        m_animation->Play("idle", kLoop);
    } else {
        // Whoever was listed during the cycle could not start Fade, so it is started here.
        Start(Fade());
    }
}

}  // namespace stone
