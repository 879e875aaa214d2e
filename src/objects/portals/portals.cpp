/*
 * Passes travellers between portals over an event that the portals listen to. OnTriggerEnter
 * raises a passage, the first listener with the matching key claims it, and LetOut shrinks the
 * traveller to nothing at the exit and grows it again. Two lists stop a traveller from bouncing
 * back: `m_ignoreObj` while it is still near the portal, `m_growingObj` until it has its full
 * size. The transfer port has its own Receive, which ends a challenge wave when the hero arrives.
 */
#include "objects/portals/portals.h"

#include <algorithm>

#include "challenge/challenge_controller.h"
#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "enemies/walkers/object_monster_follow.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"
#include "level/hero/player.h"
#include "objects/rides/object_box.h"
#include "services/tracking_manager.h"

namespace stone {
namespace {

constexpr float kGrowTime = 0.1f;

bool Holds(const std::vector<Ref<Object>>& list, const Object& object) {
    return std::ranges::count(list, &object, &Ref<Object>::Get) > 0;
}

void Drop(std::vector<Ref<Object>>& list, const Object& object) {
    // Empty references go too, so objects destroyed meanwhile do not pile up.
    std::erase_if(list, [&object](const Ref<Object>& each) { return !each || each == &object; });
}

/// The hero, a box or a roller, each known by its tag and its component.
bool Travels(const Collider& collider) {
    if (collider.HasTag(GameConstant::TAG_PLAYER)) return collider.Get<Player>() != nullptr;
    if (collider.HasTag(GameConstant::TAG_OBJECT_BOX)) return collider.Get<ObjectBox>() != nullptr;
    return collider.HasTag(GameConstant::TAG_MONSTER_MOVE_GROUND) && collider.Get<ObjectMonsterFollow>() != nullptr;
}

}  // namespace

void Portal::Describe(Schema<Portal>& schema) {
    schema.Field("m_privateKey", &Portal::m_privateKey);
    schema.Field("m_publicKey", &Portal::m_publicKey);
    schema.Field("m_showPoint", &Portal::m_showPoint).Required();
    schema.Field("m_startShowPoint", &Portal::m_startShowPoint).Required();
    schema.Field("m_safeZone", &Portal::m_safeZone).Required();
}

void Portal::OnStart() {
    Listen(m_trigger, &Portal::OnPassage);
}

bool Portal::Takes(const Object& object) const {
    return !Holds(m_ignoreObj, object) && !Holds(m_growingObj, object);
}

void Portal::RemoveIgnore(const Object& object) {
    Drop(m_ignoreObj, object);
}

void Portal::OnTriggerEnter(Collider& other) {
    const auto* body = other.Get<RigidBody>();
    if (!body || !Travels(other) || !Takes(other.Owner())) return;
    // Listed before the event goes out, so this portal does not take the traveller again while it
    // is still here.
    m_ignoreObj.emplace_back(other.Owner());
    // Shared by the listeners: the first to accept sets it, and the rest then turn the passage
    // down.
    bool received = false;
    m_trigger.Raise({this, other.Owner(), body->Velocity()}, received);
}

void Portal::OnPassage(const Passage& passage, bool& received) {
    // The sender's public key has to equal this portal's private key, so a two-way pair needs each
    // portal to hold the other's.
    if (received || passage.sender == this || passage.sender->m_publicKey != m_privateKey || !Takes(*passage.traveller))
        return;
    received = true;
    Receive(passage);
}

void Portal::LetOut(const Passage& passage, float delay) {
    Object& traveller = *m_growingObj.emplace_back(passage.traveller);
    const Vec2 direction = (m_showPoint->Position() - m_startShowPoint->Position()).Normalized();
    // Read before the scale is set to 0, as the tween grows back to it.
    const Vec2 scale = traveller.LocalScale();
    traveller.SetPosition(m_showPoint->Position());
    traveller.SetLocalScale(0);

    // It slides out by half its width as it grows.
    const auto slide = [&traveller, direction, slid = 0.0f]() mutable {
        const float reach = traveller.Require<Collider>().Bounds().Size().x / 2 * direction.x;
        // Moves by the change in reach alone: when the reach goes from 0 to 0.1 to 0.3, the steps
        // are 0.1 and 0.2. An exit that points straight up has a reach of 0 and no slide.
        traveller.Translate({reach - std::exchange(slid, reach), 0});
    };
    tween::Scale(traveller, scale, kGrowTime)
        .Delay(delay)
        .OnUpdate(&traveller, slide)
        .OnComplete(this, [this, passage] { OnGrown(passage); });
    // Keeps the speed but not the direction: velocity (3, -4) leaves at 5 along the exit.
    traveller.Require<RigidBody>().SetVelocity(direction * passage.velocity.Length());
}

void Portal::OnGrown(const Passage& passage) {
    Object& traveller = *passage.traveller;
    const Rect bounds = traveller.Require<Collider>().Bounds();
    RemoveIgnore(traveller);
    // Listed again while it overlaps the safe zone, or this portal could take it straight back.
    if (bounds.Overlaps(m_safeZone->Bounds())) m_ignoreObj.emplace_back(traveller);
    // The sender may be gone by now. If the traveller comes out within the sender's safe zone, the
    // sender goes on ignoring it.
    if (passage.sender && !bounds.Overlaps(passage.sender->m_safeZone->Bounds()))
        passage.sender->RemoveIgnore(traveller);
    Drop(m_growingObj, traveller);
}

void ObjectTeleport::OnTriggerEnter(Collider& other) {
    // Asked before the base call, which lists the traveller and so makes Takes false.
    if (Takes(other.Owner())) SoundManager::PlaySound("teleport");
    Portal::OnTriggerEnter(other);
}

void ObjectTransferPort::OnTriggerEnter(Collider& other) {
    if (!m_opened) Portal::OnTriggerEnter(other);
}

void ObjectTransferPort::Receive(const Passage& passage) {
    // Anything else may come through, but only the hero ends a wave.
    if (!passage.traveller->HasTag(GameConstant::TAG_PLAYER)) return LetOut(passage, 0);
    // A second arrival of the hero must not end the wave twice.
    if (std::exchange(m_opened, true)) return;
    ChallengeController::ActiveTransferPort(true);
    ChallengeController::OnTransferPortReady(false);
    Start(WaitTransferPort(passage));
}

// Takes the passage by value, because the coroutine runs on after the caller's passage is gone.
Routine ObjectTransferPort::WaitTransferPort(Passage passage) {
    co_await Seconds(1);
    GameController::ResumePlayer();
    // The traveller may have been destroyed during the wait.
    if (passage.traveller) LetOut(passage, kGrowTime);

    co_await Seconds(0.5f);
    ChallengeController::ActiveTransferPort(false);
    ChallengeController::OnTransferPortReady(true);
    // Reported before the wave number goes up, so it carries the old one.
    TrackingManager::DetailChallengeNextWave(std::to_string(MainModel::challengeLevel),
                                             MainModel::mapLevelChallengeName,
                                             std::to_string(MainModel::waveChallenge));

    co_await Seconds(1);
    ChallengeController::UpdateWaveChallenge(MainModel::waveChallenge + 1);
    GameController::UpdatePoint(1);
}

void PortalChild::Describe(Schema<PortalChild>& schema) {
    schema.Field("m_teleport", &PortalChild::m_teleport).Required();
}

void PortalChild::OnTriggerExit(Collider& other) {
    // Once out of this trigger, the traveller can be taken by the portal again.
    m_teleport->RemoveIgnore(other.Owner());
}

}  // namespace stone
