/*
 * Glides a deck along a rail behind a target that the rider steers. `Steer` moves and clamps only
 * `m_target`, and `OnLateUpdate` brings the deck after it and turns the wheels by the distance
 * covered.
 */
#include "objects/rides/object_car_truckle.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/input_controller.h"
#include "level/hero/player.h"
#include "objects/carrying.h"

namespace stone {
namespace {

constexpr float kDeckWidth = 2.3f;
constexpr float kTargetSpeed = 6;
constexpr float kLagKept = 0.95f;   // Of the way to the target, each step
constexpr float kWheelTurn = -100;  // Degrees a unit

}  // namespace

void ObjectCarTruckle::Describe(Schema<ObjectCarTruckle>& schema) {
    schema.Field("m_truckle", &ObjectCarTruckle::m_truckle).Required();
    schema.Field("m_line", &ObjectCarTruckle::m_line).Required();
    schema.Field("m_wheelLeft", &ObjectCarTruckle::m_wheelLeft).Required();
    schema.Field("m_wheelRight", &ObjectCarTruckle::m_wheelRight).Required();
}

void ObjectCarTruckle::OnStart() {
    m_target = m_startPos = m_truckle->LocalPosition();
    Listen(InputController::leftAction, [this] { Steer(-1); });
    Listen(InputController::rightAction, [this] { Steer(1); });
    // Left out on its rail, it would strand the revived hero.
    Listen(GameController::checkPointEvent, [this](std::optional<Vec2>) { m_target = m_startPos; });
}

void ObjectCarTruckle::OnLateUpdate() {
    // Boarding sets this once and nothing clears it, so the deck still glides to its target after
    // the hero has left, and back to the start after a checkpoint.
    if (!m_start) return;
    const Vec2 from = m_truckle->LocalPosition();
    // The arguments run from the target back to the deck, so the last one is the share of the gap
    // that remains. The power makes this independent of frame rate: one full step keeps 0.95 of
    // the gap, and two half steps keep the same 0.95 together.
    const Vec2 to = Lerp(m_target, from, std::pow(kLagKept, Time::Delta() / Time::kStep));
    m_truckle->SetLocalPosition(to);
    for (const auto& wheel : {m_wheelLeft, m_wheelRight})
        wheel->SetLocalRotation(wheel->LocalRotation() + kWheelTurn * (to.x - from.x));
}

void ObjectCarTruckle::OnTriggerEnter(Collider& other) {
    Player* hero = RiderOf(other);
    if (!hero) return;
    m_player = hero;
    m_start = true;
    Board(*hero, *m_truckle);
    hero->LockMove();
    hero->controller().UnFreezeX();
}

void ObjectCarTruckle::OnTriggerExit(Collider& other) {
    if (!m_player || !RiderOf(other)) return;
    Alight(*m_player, *m_truckle);
    m_player->controller().FreezeX();
    m_player = nullptr;
}

void ObjectCarTruckle::Steer(float direction) {
    if (!m_player) return;
    // The deck starts at the left end of its travel. A rail 10 wide leaves 7.7 units to the right;
    // one narrower than the deck leaves 0, which also keeps the clamp's upper bound from falling
    // below its lower one.
    const float travel = std::max(m_line->Size().x - kDeckWidth, 0.0f);
    m_target.x = std::clamp(m_target.x + direction * kTargetSpeed * Time::Delta(), m_startPos.x, m_startPos.x + travel);
}

}  // namespace stone
