/*
 * Handles two kinds of key that pulse until the hero touches them. An ObjectKey plays its effect
 * and is reported as picked up when that ends; later keyActiveEvent brings it back to fly to the
 * lock, and its arrival raises the key's trigger. An ObjectKeySpecial is counted at once and
 * destroyed.
 */
#include "objects/doors/keys.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/hero/player.h"
#include "level/ui/game_play_scene.h"

namespace stone {
namespace {

void Pulse(Object& key, Vec2 baseScale) {
    tween::Scale(key, baseScale + Vec2{0.15, 0.15}, 0.2f).Linear().Loops(Tween::kForever, Loop::Yoyo);
}

}  // namespace

void ObjectKey::Describe(Schema<ObjectKey>& schema) {
    schema.Field("m_key", &ObjectKey::m_key);
    schema.Field("m_effect", &ObjectKey::m_effect).Required();
}

void ObjectKey::OnCreate() {
    m_baseScale = Owner().LocalScale();
}

void ObjectKey::OnStart() {
    Listen(GameController::keyActiveEvent, &ObjectKey::OnActive);
    Pulse(Owner(), m_baseScale);
}

void ObjectKey::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(GameConstant::TAG_PLAYER) || std::exchange(m_stop, true)) return;
    SoundManager::PlaySound3D("collect_key", 5, false, Position());
    tween::Kill(Owner());
    // The pulse can stop at any size, so the scale is put back for the later flight.
    Owner().SetLocalScale(m_baseScale);
    // Moved out from under the key, which is hidden below and would hide a child effect with it.
    m_effect->Owner().SetParent(Owner().Parent());
    m_effect->SetActive(true);
    m_effect->completeEvent.Add(this, [this] {
        GameController::PickupKey(m_key);
        Destroy(m_effect);
    });
    SetActive(false);
}

void ObjectKey::OnActive(const std::string& key, Vec2 position) {
    if (key != m_key || std::exchange(m_active, true)) return;
    // Keeps the flying key from being picked up again by a hero in its path.
    m_stop = true;
    GameController::RemoveKey(m_key);
    // Without an icon on display the flight starts from where the key was left.
    if (const Object* icon = GamePlayScene::keyTarget) {
        Owner().SetPosition(icon->Position());
        Owner().SetRotation(icon->Rotation());
    }
    SetActive(true);
    tween::Move(this, position, 0.5f).OnComplete(this, [this] {
        GameController::DoTrigger(m_key, true);
        Destroy(this);
    });
}

void ObjectKeySpecial::Describe(Schema<ObjectKeySpecial>& schema) {
    schema.Handler("OnBodyTriggerEnter", &ObjectKeySpecial::OnBodyTriggerEnter);
}

void ObjectKeySpecial::OnCreate() {
    m_baseScale = Owner().LocalScale();
}

void ObjectKeySpecial::OnStart() {
    Pulse(Owner(), m_baseScale);
}

void ObjectKeySpecial::OnBodyTriggerEnter(Collider& other) {
    const Player* player = other.Get<Player>();
    // A key already due to be destroyed must not be counted a second time.
    if (!player || !other.HasTag(GameConstant::TAG_PLAYER) || Owner().IsDoomed()) return;
    SoundManager::PlaySound("collect-item");
    GameController::UpdateKeyTreasure(1, Position(), player->direction());
    Destroy(this);
}

}  // namespace stone
