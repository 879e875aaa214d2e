#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "enemies/monster.h"

namespace stone {

class RigidBody;

/// The value is the sign of the velocity and of the scale.
enum class MoveDirection { Left = -1, Right = 1 };
std::vector<std::pair<std::string_view, MoveDirection>> NamesOf(MoveDirection);

/// A monster that paces between walls and ledges, stands while it is hurt, and can be a reborn copy of another.
class Walker : public Monster {
public:
    static void Describe(Schema<Walker>& schema);

    // What a reborn copy is told, by name.
    /// Scales its hit points and its damage.
    void InitPower(float ratio);
    void InitScale(Vec2 scale) { m_baseScale = scale; }
    void InitSpineScale(Vec2 scale) { SetBaseSpineScale(scale); }
    void InitDirection(int direction) { m_direction = direction < 0 ? MoveDirection::Left : MoveDirection::Right; }
    /// Stands, unmoved by hits, while the animation plays once.
    void InitAnimation(const std::string& animation) { Start(IReborn(animation)); }

protected:
    void OnCreate() override;
    void DOSlowSpeed() override;
    void DoResumeSpeed() override;
    /// Also takes its body out of the physics.
    void Disarm() override;

    // The parts of a walking step.
    bool CanWalk() const { return !isDead() && m_walkSpeed != 0; }
    int Heading() const { return static_cast<int>(m_direction); }
    /// There is a wall just ahead, or no floor on those layers.
    bool IsBlocked(LayerMask floorLayers) const;
    void TurnAround() { InitDirection(-Heading()); }
    void Walk() const;

    float m_walkSpeed = 5;  ///< 0 while it is hurt or being reborn
    MoveDirection m_direction = MoveDirection::Right;
    LayerMask m_wallLayer;
    Ref<RigidBody> m_rigidbody;
    Ref<Collider> m_collider;

private:
    Routine IReborn(std::string animation);

    float m_baseSpeed = 0;
};

}  // namespace stone
