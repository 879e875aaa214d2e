#pragma once

#include "engine/scene/component.h"

namespace stone {

class Player;
class SpriteRenderer;

/// A deck on a level rail, which glides after a target that left and right move.
class ObjectCarTruckle : public Component {
public:
    static void Describe(Schema<ObjectCarTruckle>& schema);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Steer(float direction);

    Ref<Object> m_truckle;
    Ref<SpriteRenderer> m_line;  ///< The rail, whose width bounds the travel
    Ref<Object> m_wheelLeft;
    Ref<Object> m_wheelRight;
    Vec2 m_target;  ///< Local, as is the start
    Vec2 m_startPos;
    bool m_start = false;  ///< It has been boarded.
    Ref<Player> m_player;
};

}  // namespace stone
