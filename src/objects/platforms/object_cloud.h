#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Figure;

/// A platform that gives way a while after the hero or a box has come to stand on it, and comes back.
class ObjectCloud : public Component {
public:
    static void Describe(Schema<ObjectCloud>& schema);

private:
    enum class State { Idle, Shake, Show, Hide };

    void OnStart() override;
    void OnTopTriggerStay(Collider& other);
    void OnTopTriggerExit(Collider& other);

    Routine Fade();
    Routine Show();

    float m_timeShow = 5;  ///< How long it shakes
    float m_timeHide = 2;
    Ref<Collider> m_collider;
    Ref<Figure> m_animation;
    State m_state = State::Idle;
    std::vector<Ref<Collider>> m_targets;  ///< What stands on it
};

}  // namespace stone
