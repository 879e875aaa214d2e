#pragma once

#include "enemies/floating_health_bar.h"
#include "level/hero/obstacles.h"

namespace stone {

class Figure;
class SpriteRenderer;

/// A barricade that the hero's bullets break.
class ObjectDoorHealth : public BreakableDoor {
public:
    static void Describe(Schema<ObjectDoorHealth>& schema);

    void Broken(int damage) override;

private:
    void OnStart() override;
    void UpdateHealthProgress();
    void Dead();

    int _health = 100;
    Ref<SpriteRenderer> _healthProgress;  ///< Its parent is the bar.
    Ref<SpriteRenderer> _healthBlack;
    Ref<Figure> _spine;
    Ref<Collider> _collider;

    int m_damageTaken = 0;
    FloatingHealthBar m_bar;
};

}  // namespace stone
