#pragma once

#include "engine/scene/component.h"

namespace stone {

class Figure;
class TextRenderer;

/// A companion tagged "pet", which takes the coins that it touches while its magnet is on.
class CoinCollector : public Component {
public:
    virtual bool isMagnet() const = 0;
};

/// One level coin. It is inert until play begins, or until a burst throws it.
class ObjectCoin : public Component {
public:
    static void Describe(Schema<ObjectCoin>& schema);

    void EnemyCoinDrop() { m_stop = false; }
    /// One frame's flight towards a magnet.
    static void Pull(Object& coin, Vec2 magnet);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void OnReadyPlay() { m_stop = false; }
    void OnActive(bool active) { SetActive(active); }
    /// Collects the coin.
    void DoTrigger();

    Ref<Figure> m_effect;  ///< Its parent is a holder, switched off until the coin is taken.
    Ref<TextRenderer> m_text;
    bool m_stop = true;
    Ref<Object> m_target;  ///< The first magnet that touched it
};

}  // namespace stone
