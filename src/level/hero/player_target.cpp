/*
 * Chooses what the hero aims at from the objects that touch this trigger area. The trigger
 * callbacks keep the list of candidates, and each step either searches it for a new target or
 * checks that the present one still holds. Changes go through UpdateTarget, so that this component
 * and the Player agree on the target.
 */
#include "level/hero/player_target.h"

#include <algorithm>

#include "core/game_constant.h"
#include "enemies/object_base.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "level/hero/obstacles.h"
#include "level/hero/player.h"

namespace stone {

void PlayerTarget::Describe(Schema<PlayerTarget>& schema) {
    schema.Field("player", &PlayerTarget::player).Required();
    schema.Field("m_groundLayer", &PlayerTarget::m_groundLayer);
}

void PlayerTarget::UpdateTarget(ObjectBase* target) {
    m_target = target;
    player->UpdateTarget(target);
}

void PlayerTarget::OnTriggerEnter(Collider& other) {
    auto* object = other.Get<ObjectBase>();
    if (object && !object->isDead() && !player->isDead()) m_objs.emplace_back(object);
}

void PlayerTarget::OnTriggerExit(Collider& other) {
    const auto* object = other.Get<ObjectBase>();
    if (!object) return;
    // One exit removes one entry, so an object with two colliders inside stays a candidate until
    // both have left.
    if (const auto entry = std::ranges::find(m_objs, object, &Ref<ObjectBase>::Get); entry != m_objs.end()) {
        m_objs.erase(entry);
    }
    if (object == m_target) UpdateTarget(nullptr);
}

void PlayerTarget::OnStep() {
    if (!m_target) {
        UpdateTarget(Search());
    } else if (m_target->isDead() || player->isDead() || !IsInSight(*m_target)) {
        UpdateTarget(nullptr);
    }
}

ObjectBase* PlayerTarget::Search() {
    // Empty references must go first, as the sort and the sight test dereference whatever remains.
    std::erase_if(m_objs, [](const Ref<ObjectBase>& object) { return !object || object->isDead(); });
    std::ranges::stable_sort(m_objs, {},
                             [this](const auto& object) { return Distance(Position(), object->CenterPosition()); });
    const auto seen = std::ranges::find_if(m_objs, [this](const auto& object) { return IsInSight(*object); });
    return seen == m_objs.end() ? nullptr : seen->Get();
}

bool PlayerTarget::IsInSight(const ObjectBase& object) const {
    const Vec2 gun = player->gunRootPos();
    const Vec2 line = object.CenterPosition() - gun;
    // Facing left gives -1, so an object 3 units to the right yields -3 and is refused; one
    // straight above yields 0 and passes.
    if (line.x * static_cast<float>(player->direction()) < 0) return false;

    // The ray ends at the object's centre, so ground behind it does not block.
    const auto hit = Physics::Raycast(gun, line.Normalized(), line.Length(), m_groundLayer);
    if (!hit) return true;
    if (!hit->collider->HasTag(GameConstant::TAG_GROUND_HIDDEN)) return false;
    const auto* area = hit->collider->Get<HiddenArea>();
    return !area || area->active;
}

}  // namespace stone
