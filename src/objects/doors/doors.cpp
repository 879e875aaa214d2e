/*
 * Moves three kinds of door in answer to signals. The sliding gate and the laser can go back and
 * forth, while the key door opens once. In all three the completion callback of a tween or an
 * animation finishes the change, so the door settles later than the call that moved it. Touching
 * the key door with its key only sends the key off; the leaves move when a signal reaches
 * OnSignal.
 */
#include "objects/doors/doors.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"

namespace stone {
namespace {

constexpr std::string_view kMotor = "object-door-switch";
constexpr float kLeafTravel = 2.5f;
constexpr float kLeafTime = 0.5f;

}  // namespace

void ObjectDoor::Describe(Schema<ObjectDoor>& schema) {
    schema.Extends<SignalListener>();
    schema.Field("m_time", &ObjectDoor::m_time);
    schema.Field("m_distance", &ObjectDoor::m_distance);
    schema.Field("m_door", &ObjectDoor::m_door).Required();
    schema.Field("m_collider", &ObjectDoor::m_collider).Required();
    schema.Field("m_spine", &ObjectDoor::m_spine).Required();
}

void ObjectDoor::OnCreate() {
    SignalListener::OnCreate();
    // Both slides aim at heights worked out from this one, so repeated or interrupted moves do not
    // drift. From y = 1 with a distance of 4, opening aims at 5 and closing at 1 again.
    m_starPos = m_door->LocalPosition();
}

void ObjectDoor::OnSignal(bool /*state*/) {
    m_state ? Close() : Open();
}

void ObjectDoor::Open() {
    m_state = true;
    Slide(m_starPos.y + m_distance, "mo");
}

void ObjectDoor::Close() {
    m_state = false;
    // Blocks at once, before the gate has come down.
    m_collider->SetEnabled(true);
    Slide(m_starPos.y, "dong_idle");
}

void ObjectDoor::Slide(float y, std::string_view animation) {
    StartSound(kMotor, Position());
    // A signal may come in mid-slide, and two tweens must not pull the gate in different
    // directions.
    tween::Kill(m_door);
    tween::LocalMoveY(m_door, y, m_time).OnComplete(this, [this] {
        m_collider->SetEnabled(!m_state);
        StopSound();
    });
    m_spine->Play(animation);
}

void ObjectDoorLaser::Describe(Schema<ObjectDoorLaser>& schema) {
    schema.Extends<SwitchedListener>();
    schema.Field("m_body", &ObjectDoorLaser::m_body).Required();
    schema.Field("m_spine", &ObjectDoorLaser::m_spine).Required();
}

void ObjectDoorLaser::Apply() {
    IsOn() ? Open() : Close();
}

void ObjectDoorLaser::Switch(std::string_view change, std::string_view rest, bool beam) {
    SoundManager::PlaySound3D(kMotor, kHearing, false, Position());
    m_spine->Play(change).OnComplete(this, [this, rest, beam] {
        m_spine->Play(rest, kLoop);
        m_body->SetActive(beam);
    });
}

void ObjectDoorKey::Describe(Schema<ObjectDoorKey>& schema) {
    schema.Extends<SignalListener>();
    schema.Field("m_top", &ObjectDoorKey::m_top).Required();
    schema.Field("m_bot", &ObjectDoorKey::m_bot).Required();
    schema.Field("m_topCollider", &ObjectDoorKey::m_topCollider).Required();
    schema.Field("m_botCollider", &ObjectDoorKey::m_botCollider).Required();
    schema.Field("m_center", &ObjectDoorKey::m_center).Required();
}

void ObjectDoorKey::OnTriggerStay(Collider& other) {
    if (m_stop || m_trigger || !other.HasTag(GameConstant::TAG_PLAYER) || !MainModel::HasKey(m_key)) return;
    // This hook repeats while the hero stays, so the flag keeps WaitingOpen from being started
    // again.
    m_trigger = true;
    Start(WaitingOpen());
}

Routine ObjectDoorKey::WaitingOpen() {
    GameController::OpenDoor();
    co_await Seconds(1);
    GameController::ActiveKey(m_key, m_center->Position());
}

void ObjectDoorKey::OnSignal(bool /*state*/) {
    // Only the first signal counts; it also makes OnTriggerStay ignore the hero from now on.
    if (std::exchange(m_stop, true)) return;
    StartSound(kMotor, Position());
    // The travel is a local height to reach, not an amount to add: 2.5 for the top leaf, -2.5 for
    // the bottom one. Both take the same time, so one callback can stop the sound for both.
    tween::LocalMoveY(m_top, kLeafTravel, kLeafTime).OnComplete(this, [this] {
        m_topCollider->SetEnabled(false);
        StopSound();
    });
    tween::LocalMoveY(m_bot, -kLeafTravel, kLeafTime).OnComplete(this, [this] {
        m_botCollider->SetEnabled(false);
        Owner().Require<Collider>().SetEnabled(false);
    });
}

}  // namespace stone
