/*
 * Moves platforms and arms on signals and keeps riders attached to them. The elevator turns a
 * change of state into a tween of its floor, with the gear and the sound running alongside. The
 * path platform holds one tween and plays it in either direction, while the pivot stops and
 * restarts its own. Riders are taken up on trigger stay and let go on trigger exit, the hero
 * through Board and the others through their Cargo.
 */
#include "objects/lifts/lifts.h"

#include "enemies/walkers/object_monster_follow.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "level/hero/player.h"
#include "objects/carrying.h"
#include "objects/rides/object_box.h"

namespace stone {
namespace {

/// What of the collider's object rides lifts.
const Cargo* CargoOf(const Collider& collider) {
    // The pointer leads into the component itself, so it must not be kept beyond the callback.
    // Null means that the object does not ride.
    if (const auto* box = collider.Get<ObjectBox>()) return &box->cargo;
    if (const auto* roller = collider.Get<ObjectMonsterFollow>()) return &roller->cargo;
    return nullptr;
}

}  // namespace

void ObjectElevator::Describe(Schema<ObjectElevator>& schema) {
    schema.Extends<SignalListener>();
    schema.Field("m_time", &ObjectElevator::m_time).Positive();
    schema.Field("m_height", &ObjectElevator::m_height);
    schema.Field("m_topToBot", &ObjectElevator::m_topToBot);
    schema.Field("m_floor", &ObjectElevator::m_floor).Required();
    schema.Field("m_gear", &ObjectElevator::m_gear).Required();
    schema.Field("m_rail", &ObjectElevator::m_rail).Required();
}

void ObjectElevator::OnAuthor() {
    constexpr float kHeadroom = 3;
    // Travel divides by this distance, so it must be above zero. The default height of 4 gives
    // 2.9, with stops at 0.5 and 3.4.
    if (Distance() <= 0) Refuse("m_height must be above 1.1");
    m_floor->SetLocalPosition(IsTop() ? GetTopPos() : GetBotPos());
    // The rail below is as high as the gear's local position: by default 3.4 + 3 = 6.4.
    m_gear->SetLocalPosition(GetTopPos() + Vec2{0, kHeadroom});
    m_rail->SetHeight(m_gear->LocalPosition().y);
}

void ObjectElevator::OnSignal(bool state) {
    // A repeated state does nothing, and neither does a first false, as m_state starts false. With
    // m_topToBot set, true sends the floor down and false brings it up; without it, the reverse.
    if (std::exchange(m_state, state) != state) state == m_topToBot ? Down() : Up();
}

void ObjectElevator::Travel(float y, float gearTurn) {
    StartSound("object-elevator", m_floor->Position());
    // A signal can arrive in mid-run, so the old tweens must go before new ones pull at the same
    // objects.
    tween::Kill(m_floor);
    tween::Kill(m_gear);
    // Scales the time to the way left, which keeps the speed constant: from 1.95 up to 3.4 is half
    // the default run and takes 2 of its 4 seconds.
    const float seconds = m_time * std::abs(y - m_floor->LocalPosition().y) / Distance();
    tween::LocalMoveY(m_floor, y, seconds).Linear().OnComplete(this, [this] {
        StopSound();
        tween::Kill(m_gear);
    });
    // One turn takes a third of m_time and the loop has no end of its own; it stops when the floor
    // arrives or when the next Travel kills it.
    tween::LocalRotate(m_gear, m_gear->LocalRotation() + 360 * gearTurn, m_time / 3, Turn::Exact)
        .Linear()
        .Loops(Tween::kForever, Loop::Incremental);
}

void ObjectElevator::OnUpdate() {
    if (m_sound) m_sound->SetPosition(m_floor->Position());
}

void ObjectElevatorFloor::OnTriggerStay(Collider& other) {
    if (Player* player = RiderOf(other)) Board(*player, Owner());
}

void ObjectElevatorFloor::OnTriggerExit(Collider& other) {
    if (Player* player = RiderOf(other)) Alight(*player, Owner());
}

void ObjectElevatorPath::Describe(Schema<ObjectElevatorPath>& schema) {
    schema.Extends<SignalListener>();
    schema.Field("m_moveTime", &ObjectElevatorPath::m_moveTime).Positive();
    schema.Field("m_path", &ObjectElevatorPath::m_path);
}

void ObjectElevatorPath::OnStart() {
    // If a signal has already started the tween, the position is left to it.
    if (!m_path.empty() && !m_tween.IsAlive()) Owner().SetPosition(m_path.front());
}

void ObjectElevatorPath::OnSignal(bool state) {
    // The first change can only be to true, so through signals Move creates the tween before
    // MoveInvert needs it.
    if (std::exchange(m_state, state) != state) state ? Move() : MoveInvert();
}

void ObjectElevatorPath::Move() {
    if (m_tween.IsAlive()) return m_tween.PlayForward();
    // Keep() holds on to the finished tween, so that it can be played back and then forward again.
    m_tween = tween::Path(this, m_path, m_moveTime).Linear().Keep();
}

void ObjectElevatorPath::OnTriggerStay(Collider& other) {
    // Only a hero still under the usual parent is taken, so one on another carrier is not pulled
    // off it, and one already aboard is not boarded again.
    if (Player* player = RiderOf(other); player && player->Owner().Parent() == player->parent) Board(*player, Owner());
    if (const Cargo* cargo = CargoOf(other)) cargo->Load(Owner());
}

void ObjectElevatorPath::OnTriggerExit(Collider& other) {
    // A rider that has since passed to another parent is not this platform's to release.
    if (other.Owner().Parent() != &Owner()) return;
    if (Player* player = RiderOf(other)) player->ResetState();
    if (const Cargo* cargo = CargoOf(other)) cargo->Unload();
}

void ObjectRotatePivot::Describe(Schema<ObjectRotatePivot>& schema) {
    schema.Extends<SwitchedListener>();
    schema.Field("m_isLoop", &ObjectRotatePivot::m_isLoop);
    schema.Field("m_moveSpeed", &ObjectRotatePivot::m_moveSpeed).Positive();
    schema.Field("m_distance", &ObjectRotatePivot::m_distance);
    schema.Field("m_angle", &ObjectRotatePivot::m_angle);
    schema.Field("m_rotatePivot", &ObjectRotatePivot::m_rotatePivot).Required();
    schema.Field("m_rotateContent", &ObjectRotatePivot::m_rotateContent).Required();
}

void ObjectRotatePivot::OnAuthor() {
    UpdateDistance();
    UpdateAngle();
}

void ObjectRotatePivot::UpdateAngle() {
    // -90 becomes 270, so the tween is given the equivalent positive angle.
    if (m_angle < 0) m_angle += 360;
}

void ObjectRotatePivot::Apply() {
    // Stopping first keeps a second tween off the pivot; a restarted swing begins at the angle
    // where the arm stood.
    StayStill();
    if (IsOn()) StartRotate();
}

void ObjectRotatePivot::StartRotate() const {
    // m_moveSpeed is passed as a duration, so a larger value turns the arm more slowly. Zero loops
    // means a single turn to m_angle.
    tween::LocalRotate(m_rotatePivot, m_angle, m_moveSpeed).Loops(m_isLoop ? Tween::kForever : 0, Loop::Yoyo);
}

}  // namespace stone
