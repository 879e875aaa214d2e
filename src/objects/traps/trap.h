#pragma once

#include "engine/scene/component.h"

namespace stone {

/// Hurts the hero by `damage`, when that is its body. The hub decides whether the hit counts.
void HurtOnTouch(const Collider& other, int damage);

/// What deals a fixed damage, itself or through a `TrapPart`.
class Trap : public Component {
public:
    static void Describe(Schema<Trap>& schema);

    int GetDamage() const { return m_healthReduce; }

private:
    int m_healthReduce = 20;
};

/// A trigger that hurts once an entry, with the damage of the nearest trap at or above it.
class TrapPart : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
    int Damage() const;

private:
    void OnAuthor() override;
};

/// A spiked column.
class ObjecPillar : public Trap {
private:
    void OnTriggerEnter(Collider& other) override { HurtOnTouch(other, GetDamage()); }
};

}  // namespace stone
