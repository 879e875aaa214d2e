#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Boss;

/// A row of dust that the puncher's landing throws up. Shown, it raises its pieces in turn and then hides itself.
class ObjectBoss4Trail : public Component {
public:
    static void Describe(Schema<ObjectBoss4Trail>& schema);

    void OnCollision(const Collider& other) const;

private:
    void OnEnable() override { Start(DelayShowDust()); }
    void OnDisable() override;

    Routine DelayShowDust();

    Ref<Boss> m_boss;
    std::vector<Ref<Object>> _dusts;
};

/// A child of the row, harmful for its first half second.
class ObjectBoss4Dust : public Component {
public:
    static void Describe(Schema<ObjectBoss4Dust>& schema);

private:
    void OnEnable() override { Start(DelayDisableCollider()); }
    void OnTriggerEnter(Collider& other) override;

    Routine DelayDisableCollider();

    Ref<Collider> _collider;
};

class ObjectBossChallenge4Trail final : public ObjectBoss4Trail {};
class ObjectBossChallenge4Dust final : public ObjectBoss4Dust {};

}  // namespace stone
