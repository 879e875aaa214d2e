#pragma once

#include "objects/traps/trap.h"

namespace stone {

class Figure;
class SpriteRenderer;

/// A weight on a chain, which drops again and again while the hero is in the box collider of its object.
class ObjectMace : public Trap {
public:
    static void Describe(Schema<ObjectMace>& schema);

private:
    void OnAuthor() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override { Silence(); }

    Routine IPound();
    /// Between the top (0) and the ground (1), rattling. The climb is the drop played backwards.
    Routine ITravel(float from, float to);
    void Silence();

    float m_timeWaitStart = 2;
    float m_timeMove = 2;
    float m_timeWaitEnd = 2;
    Ref<Object> m_body;  ///< Has its origin at its underside.
    Ref<SpriteRenderer> m_line;
    LayerMask m_layer;
    Ref<Figure> m_spine;

    Vec2 m_startPos;
    Vec2 m_endPos;
    Ref<Object> m_sound;
    float m_range = 0;
    bool m_shake = false;  ///< The hero is in the zone.
    bool m_stop = false;   ///< At rest, and ready to drop
};

class ObjectMaceChild : public TrapPart {};

}  // namespace stone
