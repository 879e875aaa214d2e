#pragma once

#include "engine/scene/component.h"

namespace stone {

class CircleCollider;

/// A blast that hurts the hero and the monsters that enter it, until shortly after its first contact. Its template
/// sees to its removal.
class EffectExplosion : public Component {
public:
    static void Describe(Schema<EffectExplosion>& schema);

    /// `size` is the blast's radius.
    void Init(int damage, float size);

private:
    void OnTriggerEnter(Collider& other) override;

    Routine IDelayExplo(float delay);

    Ref<CircleCollider> m_colider;
    int m_damage = 0;
    RoutineHandle m_explo;
};

}  // namespace stone
