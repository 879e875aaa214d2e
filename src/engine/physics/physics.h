#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/current.h"
#include "engine/physics/collider.h"

namespace stone {

class ColliderIndex;
class Contacts;
class Registry;
class Solver;

/// What a cast met. A shape that overlaps the start is met at distance 0, with a normal against the direction.
struct CastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// Moves bodies, reports contacts and answers queries.
///
/// Queries see the transforms as they are now. They find triggers too, except one that shares its object with a solid
/// collider: the rider zone of a lift is not ground.
class Physics : public Current<Physics> {
public:
    static constexpr Vec2 kGravity{0, -9.81f};

    Physics();
    ~Physics();

    /// The nearest hit. `direction` may have any length, and `distance` may be `kUnlimited`.
    static std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);
    /// Casts an upright box, which does not meet a wall that it only slides along.
    static std::optional<CastHit> BoxCast(Vec2 center, Vec2 size, Vec2 direction, float distance, LayerMask layers);

    /// Colliders are listed in the order in which they came into the scene.
    static std::vector<Collider*> OverlapBox(const Rect& box, LayerMask layers);

    static long StepCount() { return Get().m_stepCount; }

    // The parts of a frame, in the order of `Engine::Frame`.
    /// Before the step hooks: puts the transforms where their bodies really are.
    void BeginStep();
    /// After the step hooks: moves the bodies and delivers the contacts.
    void FinishStep();
    /// After the steps of a frame, if any: puts the transforms where the bodies are to be seen.
    void Interpolate();

private:
    friend class Collider;
    friend class Contacts;
    friend class RigidBody;

    enum class Phase { Enter, Stay, Exit };

    static std::optional<CastHit> Cast(const Convex& shape, Vec2 direction, float distance, LayerMask layers);
    static std::vector<Collider*> FindOverlapping(const Convex& shape, LayerMask layers);
    static void Notify(Object& receiver, Phase phase, const Collision& contact, bool solid);

    std::unique_ptr<Contacts> m_contacts;
    std::unique_ptr<Solver> m_solver;
    std::unique_ptr<ColliderIndex> m_index;  ///< Holds fixtures, and so goes before the solver does.
    long m_stepCount = 0;
};

void RegisterPhysicsComponents(Registry& registry);

}  // namespace stone
