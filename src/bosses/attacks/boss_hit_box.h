#pragma once

#include "engine/scene/component.h"

namespace stone {

class Boss;

/// A trigger that hurts the hero in a boss's name, and is harmless once that boss is stopped, dead or gone.
class BossHitBox : public Component {
public:
    static void Describe(Schema<BossHitBox>& schema);

protected:
    Ref<Boss> m_boss;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace stone
