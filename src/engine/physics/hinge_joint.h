#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace stone {

/// Pins the body of its object to the object's parent. The rest pose is the one in which the first step finds it.
class HingeJoint : public Component {
public:
    static void Describe(Schema<HingeJoint>& schema);

    /// Degrees clockwise from the rest pose, in either order.
    void SetLimits(float from, float to) { m_limits = Vec2{from, to}; }

private:
    friend class Motion;

    struct Rest {
        Vec2 pivot;  ///< In the parent's coordinates.
        float rotation = 0;
    };

    void OnAuthor() override;
    void OnEnable() override;

    Vec2 m_anchor;
    std::optional<Vec2> m_limits;
    float m_friction = 0;  ///< The torque that it takes to turn the hinge.
    std::optional<Rest> m_rest;
};

}  // namespace stone
