#pragma once

#include <string_view>

#include "enemies/monster_rules.h"
#include "enemies/object_base.h"

namespace stone {

/// A creature that hurts the hero by touch, faces left or right, and dies in a burst of coins.
class Monster : public ObjectBase {
public:
    static void Describe(Schema<Monster>& schema);

    /// The usual death: kill hook, cry, coins, `Disarm`, burst, `Vanish`.
    void Dead() override;

protected:
    void OnCreate() override;
    /// One that has fallen below the level perishes, so that no wave waits for it.
    void OnLateUpdate() override;

    /// Contact damage, once for each entry of the hero.
    virtual void OnBodyTriggerEnter(Collider& other);
    /// Stops it being dangerous and solid. This one hides `m_body`.
    virtual void Disarm();
    /// Sees to its removal. This one plays "dead" first.
    virtual void Vanish() { DestroyAfter("dead"); }

    /// It is alive, and the collider is the hero.
    bool Notices(const Collider& other) const { return !isDead() && IsHero(other); }
    /// 1 for right and -1 for left. Figures are drawn facing right.
    int Facing() const { return Owner().LocalScale().x < 0 ? -1 : 1; }
    void Face(int direction) const;
    int DirectionTo(Vec2 point) const { return point.x > Position().x ? 1 : -1; }
    void PlaySound(std::string_view clipName) const;

    // For a monster with a death of its own.
    /// Dies with hit points left. They go first, since a challenge wave counts those who have some.
    void Perish();
    void PayCoins() const;
    void Burst() const;
    void DestroyAfter(std::string_view animation);

    int m_healthReduce = 20;  ///< Contact damage
    Ref<Object> m_body;       ///< Holds the collider that hurts.
    Ref<Object> m_effectDead;
    Vec2 m_baseScale;  ///< The resting local scale; taken at creation unless it was given before.
};

}  // namespace stone
