#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class BoxCollider;
struct Sprite;
class SpriteRenderer;

/// Hurts for as long as the hero is in it, so that a recent hit only puts the end off.
class Liquid : public Component {
public:
    static void Describe(Schema<Liquid>& schema);

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    int m_damage = 100;
};

class ObjectTileLava : public Liquid {};
class ObjectTileWater : public Liquid {};

/// Lays a liquid out over a rectangle that hangs from its origin, and rolls its waves.
class Pool : public Component {
public:
    static void Describe(Schema<Pool>& schema);

private:
    void OnAuthor() override;
    void OnUpdate() override;

    Vec2 m_size{4, 2};
    Ref<BoxCollider> m_collider;
    Ref<SpriteRenderer> m_surface;
    Ref<SpriteRenderer> m_depths;
    std::vector<const Sprite*> m_waves;
    float m_wavePeriod = 1;
};

}  // namespace stone
