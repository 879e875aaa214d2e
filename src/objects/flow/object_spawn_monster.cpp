/*
 * Brings hidden monsters into play when the hero enters a trigger, and raises a key when they are
 * gone. Active starts two routines side by side: ISpawn, which paces the entrances and gives each
 * monster its own ICreate, and IWaitForEnd, which polls the list. A queue activates its objects in
 * order and waits until a spawner's IsCleared holds before going on. An empty Ref is the shared
 * sign that a monster no longer exists.
 */
#include "objects/flow/object_spawn_monster.h"

#include <algorithm>

#include "core/coroutine_helper.h"
#include "enemies/object_base.h"
#include "engine/animation/figure.h"
#include "engine/physics/shapes.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"

namespace stone {
namespace {

// An entrance: the effect warns, the monster grows, and it stands still for a moment.
constexpr float kWarningTime = 1;
constexpr float kGrowTime = 0.25f;
constexpr float kWakeTime = 0.5f;

constexpr float kEndCheckInterval = 1;

bool AreGone(const std::vector<MonsterSpawned>& monsters) {
    // True for an empty list too, so a spawner without monsters raises its key without waiting.
    return std::ranges::none_of(monsters, [](const auto& entry) { return static_cast<bool>(entry.objectMonster); });
}

void Offer(Object& object, std::string_view message) {
    if (object.Answers(message)) object.Send(message);
}

}  // namespace

void MonsterSpawned::Describe(Schema<MonsterSpawned>& schema) {
    schema.Field("objectMonster", &MonsterSpawned::objectMonster);
    schema.Field("timeSpawn", &MonsterSpawned::timeSpawn);
    schema.Field("effectSize", &MonsterSpawned::effectSize);
}

void ObjectSpawnMonster::Describe(Schema<ObjectSpawnMonster>& schema) {
    schema.Field("_radius", &ObjectSpawnMonster::_radius).Positive();
    schema.Field("m_keyTrigger", &ObjectSpawnMonster::m_keyTrigger);
    schema.Field("_monsters", &ObjectSpawnMonster::_monsters);
    schema.Field("_collider", &ObjectSpawnMonster::_collider).Required();
    schema.Field("m_effectSpawn", &ObjectSpawnMonster::m_effectSpawn).Required();
    schema.Handler("Init", &ObjectSpawnMonster::Init);
    schema.Handler("Active", &ObjectSpawnMonster::Active);
}

bool ObjectSpawnMonster::IsCleared() const {
    return AreGone(_monsters);
}

void ObjectSpawnMonster::AdjustRange() {
    _collider->SetRadius(_radius);
}

void ObjectSpawnMonster::Init() {
    for (const MonsterSpawned& entry : _monsters) {
        if (entry.objectMonster) entry.objectMonster->SetActive(false);
    }
}

void ObjectSpawnMonster::OnTriggerEnter(Collider& other) {
    if (other.HasTag(GameConstant::TAG_PLAYER)) Active();
}

void ObjectSpawnMonster::Active() {
    if (m_active) return;
    m_active = true;
    Start(ISpawn());
    // Static, with its own copies of the list and the key, and run outside this component, so the
    // wait does not depend on the spawner staying alive.
    CoroutineHelper::NewCoroutine(IWaitForEnd(_monsters, m_keyTrigger));
}

Routine ObjectSpawnMonster::ISpawn() {
    for (const MonsterSpawned& entry : _monsters) {
        if (!entry.objectMonster) continue;
        // Delays add up: entries of 1 and 2 seconds get their warnings at 1 and 3 seconds, and
        // each monster appears a second after its warning. An entry already gone adds no delay.
        co_await Seconds(entry.timeSpawn);
        if (entry.objectMonster) Start(ICreate(entry));
    }
}

Routine ObjectSpawnMonster::ICreate(MonsterSpawned entry) {
    const Ref<Object> monster = entry.objectMonster;
    const Ref<ObjectBase> base = monster->Get<ObjectBase>();
    const Vec2 place = base ? base->CenterPosition() : monster->Position();
    Clone(m_effectSpawn, Owner().Parent(), place).SetLocalScale(entry.effectSize);
    co_await Seconds(kWarningTime);

    // The monster can vanish during the warning, so the Ref is tested again before use.
    if (!monster) co_return;
    if (base) {
        base->InitSpineScale();
        // Switched off before it is shown, so that it stands still until kWakeTime has passed:
        // 0.25 seconds of growing and 0.25 at full size.
        base->SetEnabled(false);
    }
    Object& look = base && base->spine ? base->spine->Owner() : *monster;
    const Vec2 scale = look.LocalScale();
    // Shown before it shrinks, so that its creation hooks see its real size.
    monster->SetActive(true);
    look.SetLocalScale(0);
    tween::Scale(look, scale, kGrowTime);
    co_await Seconds(kWakeTime);

    if (base) base->SetEnabled(true);
}

Routine ObjectSpawnMonster::IWaitForEnd(std::vector<MonsterSpawned> monsters, std::string key) {
    while (!AreGone(monsters)) co_await Seconds(kEndCheckInterval);
    GameController::DoTrigger(key, true);
}

void ObjectSpawnQueue::Describe(Schema<ObjectSpawnQueue>& schema) {
    schema.Field("m_keyTrigger", &ObjectSpawnQueue::m_keyTrigger);
    schema.Field("m_queue", &ObjectSpawnQueue::m_queue);
}

void ObjectSpawnQueue::OnCreate() {
    for (const Ref<Object>& object : m_queue) {
        if (!object) continue;
        // Sent before the object is hidden, so that a spawner in the queue hides its monsters as
        // well.
        Offer(*object, "Init");
        object->SetActive(false);
    }
}

void ObjectSpawnQueue::OnTriggerEnter(Collider& other) {
    if (m_active || !other.HasTag(GameConstant::TAG_PLAYER)) return;
    m_active = true;
    Start(ISpawn());
}

Routine ObjectSpawnQueue::ISpawn() {
    for (const Ref<Object>& object : m_queue) {
        if (!object) continue;
        object->SetActive(true);
        Offer(*object, "Active");
        // Stays empty for an object that is no spawner, and then the queue moves on at once.
        const Ref<ObjectSpawnMonster> spawner = object->Get<ObjectSpawnMonster>();
        while (spawner && !spawner->IsCleared()) co_await NextFrame();
    }
    GameController::DoTrigger(m_keyTrigger, true);
    Destroy(this);
}

}  // namespace stone
