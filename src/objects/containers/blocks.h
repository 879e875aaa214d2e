#pragma once

#include "objects/containers/container.h"

namespace stone {

class BoxCollider;

/// A solid block that glitters at every hit, and pays out when it breaks.
class ObjectBonus : public CoinContainer {
public:
    static void Describe(Schema<ObjectBonus>& schema);

    void Hurt(int damage, bool isCritical, float knockback) override;
    void Dead() override;

private:
    Ref<BoxCollider> m_collider;
    Ref<Object> m_effectBonusCoin;
};

/// Blows up when it is broken or touched. Only breaking it counts as a kill.
class ObjectExplo : public Container {
public:
    static void Describe(Schema<ObjectExplo>& schema);

    void Dead() override;

private:
    void OnAuthor() override;
    void OnTriggerEnter(Collider& other) override;

    void UpdateRange() { m_range = m_exploRange; }
    void OnExplo();

    int m_damage = 0;
    float m_exploRange = 0;
    float m_range = 0;  ///< The blast's radius
};

}  // namespace stone
