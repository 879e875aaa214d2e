#pragma once

#include "objects/pickups/object_coin.h"

namespace stone {

class Player;

/// The hero's companion. It does nothing by itself: in a level it keeps the look and the magnet that its template
/// gives it, and coins ask it whether it collects them.
class ObjectPet : public CoinCollector {
public:
    static void Describe(Schema<ObjectPet>& schema);

    bool isMagnet() const override { return m_magnet->IsActiveSelf(); }

    /// Takes the skin and the skill that the player has chosen.
    void Init();
    /// Flies to its place behind a hero who stands at `target`.
    void OnUpdateTarget(Vec2 target);
    void OnUpdateTargetY(float y) { m_targetY = y; }

private:
    void RecordPosition() const;

    Ref<Figure> m_spine;
    Ref<Object> m_magnet;
    Ref<Player> m_target;
    float m_targetY = 0;  ///< The height at which it last settled
};

}  // namespace stone
