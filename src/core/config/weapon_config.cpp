/*
 * Loads the weapon table and finds a weapon's numbers or its bullet template by id. Load fills
 * both lists through Describe. The two lookups are independent, so a weapon can have numbers and
 * no template, and callers need to test each result for null.
 */
#include "core/config/weapon_config.h"

#include "core/config/find_first.h"
#include "engine/scene/schema.h"

namespace stone {

void WeaponInfo::Describe(Schema<WeaponInfo>& schema) {
    schema.Field("name", &WeaponInfo::name).Required();
    schema.Field("id", &WeaponInfo::id);
    schema.Field("damage", &WeaponInfo::damage);
    // Zero and negative speeds are refused on reading; a speed left out keeps the struct's default
    // of 0.
    schema.Field("fireSpeed", &WeaponInfo::fireSpeed).Positive();
    schema.Field("moveSpeed", &WeaponInfo::moveSpeed).Positive();
    schema.Field("range", &WeaponInfo::range);
    schema.Field("rays", &WeaponInfo::rays);
    schema.Field("passThrough", &WeaponInfo::passThrough);
    schema.Field("explodeAoe", &WeaponInfo::explodeAoe);
    schema.Field("angle", &WeaponInfo::angle);
    schema.Field("effectSize", &WeaponInfo::effectSize);
    schema.Field("bulletSize", &WeaponInfo::bulletSize);
}

std::unique_ptr<WeaponConfigObject> WeaponConfigObject::Load(const std::string& /*name*/, const Data& data) {
    return std::make_unique<WeaponConfigObject>(ReadAs<WeaponConfigObject>(data));
}

void WeaponConfigObject::Describe(Schema<WeaponConfigObject>& schema) {
    schema.Field("weapons", &WeaponConfigObject::weapons).Required();
    schema.Field("m_weaponPrefabs", &WeaponConfigObject::m_weaponPrefabs);
}

const WeaponInfo* WeaponConfigObject::GetWeapon(int id) const {
    return FindFirst(weapons, &WeaponInfo::id, id);
}

Object* WeaponConfigObject::GetWeaponPrefab(int id) const {
    // Templates are tied to weapons by name alone: id 7 finds the object named "bullet-7", so
    // renaming a template breaks the link.
    const std::string name = "bullet-" + std::to_string(id);
    for (Object* bullet : m_weaponPrefabs) {
        // Empty entries are skipped before their name is read. The result is the template itself,
        // not a new instance.
        if (bullet && bullet->Name() == name) return bullet;
    }
    return nullptr;
}

}  // namespace stone
