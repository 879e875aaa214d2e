#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace stone {

class Data;
class Object;
template <class T>
class Schema;

struct WeaponInfo {
    static void Describe(Schema<WeaponInfo>& schema);

    std::string name;
    int id = 0;
    int damage = 0;        ///< Of one bullet
    float fireSpeed = 0;   ///< Volleys a second
    float moveSpeed = 0;   ///< Units a second
    float range = 0;       ///< Units
    int rays = 0;          ///< Bullets a volley
    int passThrough = 0;   ///< Targets that a bullet flies on from
    float explodeAoe = 0;  ///< Radius of the burst; 0 for none
    float angle = 0;       ///< Degrees that a volley fans over
    float effectSize = 1;
    float bulletSize = 1;
};

/// Every weapon of the game; see "assets/config/weapons.yaml".
struct WeaponConfigObject {
    static constexpr std::string_view kKind = "config";
    static std::unique_ptr<WeaponConfigObject> Load(const std::string& name, const Data& data);
    static void Describe(Schema<WeaponConfigObject>& schema);

    // Both give null for an unknown weapon.
    const WeaponInfo* GetWeapon(int id) const;
    Object* GetWeaponPrefab(int id) const;

    std::vector<WeaponInfo> weapons;
    std::vector<Ref<Object>> m_weaponPrefabs;  ///< Templates named "bullet-" and the weapon's id.
};

}  // namespace stone
