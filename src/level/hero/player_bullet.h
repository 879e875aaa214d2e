#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

struct AudioClip;
struct WeaponInfo;

/// The impact of a bullet, which may hurt everything that enters its circle.
class PlayerBulletExplosion : public Component {
public:
    /// An `aoe` of 0, or `isEffect`, makes it only a sight.
    void Init(float aoe, int damage, bool isEffect);

private:
    void OnTriggerEnter(Collider& other) override;

    int m_damage = 0;
    float m_aoe = 0;
    bool m_isEffect = false;
};

/// Carries a weapon's bullet along a straight line to the end of its range, or to what stops it.
class PlayerBullet : public Component {
public:
    struct BulletSound {
        static void Describe(Schema<BulletSound>& schema);

        int gunId = 0;
        const AudioClip* fire = nullptr;
        const AudioClip* impact = nullptr;
    };

    static void Describe(Schema<PlayerBullet>& schema);

    /// `look` and `effect` are templates. A circle collider on the look gives the bullet its shape.
    void Init(Vec2 direction, Object* look, PlayerBulletExplosion* effect, const WeaponInfo& weapon);
    /// The entry of the campaign's weapon, or null.
    const BulletSound* GetSound() const;

    std::vector<BulletSound> sounds;

private:
    void OnTriggerEnter(Collider& other) override;

    void Wear(Object& look);
    void OnOutOfRange();
    /// Deals the damage, and tells whether the bullet flies on.
    bool Pierces(Collider& other);
    void Burst();

    int m_damage = 0;
    int m_passThrough = 0;
    int m_throughCounter = 0;
    float m_explodeAoe = 0;
    Ref<PlayerBulletExplosion> m_effect;
    float m_effectSize = 1;
};

}  // namespace stone
