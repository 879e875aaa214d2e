#pragma once

#include "engine/physics/native.h"
#include "engine/physics/rigid_body.h"

class b2RevoluteJoint;

namespace stone {

/// The Box2D body of a `RigidBody`, and what keeps it and the object's transform in agreement.
///
/// The transform is written by physics and by the game, so a motion remembers what it showed last: whatever differs
/// from that is the game's doing. Motions are visited parents first.
class Motion : public std::enable_shared_from_this<Motion> {
public:
    Motion(b2World& world, RigidBody& body);

    b2Body& Native() const { return *m_native; }
    Vec2 Position() const { return m_pose.position; }
    /// The number of ancestors, as of the last `Notice`.
    int Depth() const { return m_depth; }
    /// False once the body has been switched off.
    bool IsInUse() const { return m_body; }
    void Retire();
    void OnShapesChanged() { m_appliedMass = 0; }

    /// Takes over what was written to the transform, or to an ancestor's.
    void Notice();
    /// Writes the pose at that fraction of the way through the last step.
    void Show(float fraction);
    void BeforeSolve();
    void AfterSolve();

private:
    struct Pose {
        bool operator==(const Pose&) const = default;
        bool IsNear(const Pose& other) const;

        Vec2 position;
        float rotation = 0;
    };

    Pose ReadTransform() const;
    void Remember();
    /// Nothing but its transform has moved it lately.
    bool IsPassive() const;
    bool IsInterpolated() const;
    void ApplyMass();
    void ApplyFreeze();
    void ApplyHinge();

    Ref<RigidBody> m_body;
    NativeBody m_native;
    NativeBody m_rail;   ///< Holds the x of a frozen body.
    NativeBody m_pivot;  ///< Holds a hinged body.
    b2RevoluteJoint* m_hinge = nullptr;
    float m_appliedMass = 0;

    Pose m_pose;
    Pose m_previous;  ///< Before the last step.
    Pose m_solved;    ///< Where Box2D has it.

    Pose m_shown;
    Vec2 m_shownLocal;
    Ref<Object> m_shownParent;
    std::uint32_t m_shownStamp = 0;
    int m_depth = 0;
};

}  // namespace stone
