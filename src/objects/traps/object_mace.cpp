/*
 * Drops a weight to the ground and draws it up again for as long as the hero stays in the zone.
 * OnStart measures the way down and arms the mace; the trigger handlers then only keep m_shake up
 * to date and start IPound, which runs ITravel once down and once up in each round. m_stop keeps a
 * second IPound from starting while one runs.
 */
#include "objects/traps/object_mace.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"

namespace stone {

void ObjectMace::Describe(Schema<ObjectMace>& schema) {
    schema.Extends<Trap>();
    schema.Field("m_timeWaitStart", &ObjectMace::m_timeWaitStart);
    schema.Field("m_timeMove", &ObjectMace::m_timeMove).Positive();
    schema.Field("m_timeWaitEnd", &ObjectMace::m_timeWaitEnd);
    schema.Field("m_body", &ObjectMace::m_body).Required();
    schema.Field("m_line", &ObjectMace::m_line).Required();
    schema.Field("m_layer", &ObjectMace::m_layer);
    schema.Field("m_spine", &ObjectMace::m_spine).Required();
}

void ObjectMace::OnAuthor() {
    auto* zone = Get<BoxCollider>();
    if (!zone) Refuse("a mace needs a BoxCollider as its zone");
    // Half the height down puts the zone's top edge at the object's origin.
    zone->SetOffset({0, -zone->Size().y / 2});
}

void ObjectMace::OnStart() {
    // The width of the zone also serves as the range of the mace's sounds.
    m_range = Owner().Require<BoxCollider>().Size().x;
    m_startPos = m_body->Position();
    After(0, [this] { m_spine->Play("idle", kLoop); });
    const auto ground = Physics::Raycast(m_startPos, -m_body->Up(), kUnlimited, m_layer);
    // m_stop stays false here, so no entry can ever start a drop towards an end that was not
    // found.
    if (!ground) return log::Warning("The mace {} has no ground below it, and stays at rest", Owner().Path());
    m_endPos = ground->point;
    m_stop = true;
}

void ObjectMace::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(GameConstant::TAG_PLAYER)) return;
    m_shake = true;
    // A hero who returns during a round only raises m_shake again, and the running loop carries on
    // with it.
    if (m_stop) Start(IPound());
}

void ObjectMace::OnTriggerExit(Collider& other) {
    if (other.HasTag(GameConstant::TAG_PLAYER)) m_shake = false;
}

Routine ObjectMace::IPound() {
    m_stop = false;
    // Tested only at the top, so a hero who leaves halfway does not stop the weight in mid-air: it
    // still lands and climbs back.
    while (m_shake) {
        m_spine->Play("rung", kLoop);
        co_await Seconds(m_timeWaitStart);
        m_spine->Play("idle", kLoop);
        co_await ITravel(0, 1);

        if (m_shake) GameController::ShakeCamera();
        SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_MACE, m_range, false, m_endPos);
        co_await Seconds(m_timeWaitEnd);
        co_await ITravel(1, 0);
    }
    m_stop = true;
}

Routine ObjectMace::ITravel(float from, float to) {
    m_sound = SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, m_range, true, Position());
    const Tween travel = tween::Value(*this, from, to, m_timeMove, [this](float time) {
        // The fifth power makes the drop start slowly and end fast: at half the time, 0.5 gives
        // 0.03, or 3% of the way.
        m_body->SetPosition(Lerp(m_startPos, m_endPos, std::pow(time, 5.0f)));
        m_line->SetHeight(Distance(m_body->Position(), m_startPos) + 1);
    });
    co_await travel.Linear();
    Silence();
}

void ObjectMace::Silence() {
    // Also reached from OnDestroy, since a mace removed in mid-travel never gets to the end of
    // ITravel.
    if (m_sound) Destroy(m_sound);
}

}  // namespace stone
