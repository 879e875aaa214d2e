#pragma once

#include "enemies/flyers/path_monster.h"

namespace stone {

class CircleCollider;
class Figure;
class Player;
class RigidBody;

/// A flyer without hit points: one bullet knocks it out of the air, and it bursts where it lands. It pays no coins, and
/// no wave counts it.
class ObjectMonsterFly1 : public Component {
public:
    static void Describe(Schema<ObjectMonsterFly1>& schema);

    bool IsDead() const { return m_dead; }
    const std::vector<Vec2>& GetPath() const { return m_path; }
    void UpdatePath(Vec2 value, int index) { m_path.at(index) = value; }

private:
    void OnStart() override { FollowPath(Owner(), m_path, m_moveTime); }
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void KnockOut(int direction);
    Routine ILand();

    std::vector<Vec2> m_path;
    float m_moveTime = 4;
    int m_healthReduce = 20;
    Ref<Object> m_body;
    Ref<Figure> m_spine;
    Ref<Object> m_effectDead;
    Ref<RigidBody> m_rigidbody;
    Ref<Object> m_effectBlood;
    bool m_dead = false;
};

/// Marks the part of an `ObjectMonsterFly1` that goes out when it is hit.
class ObjectMonsterFly1Child : public Component {
public:
    Ref<ObjectMonsterFly1> m_monster;

private:
    void OnCreate() override { m_monster = Owner().GetInParents<ObjectMonsterFly1>(); }
};

/// Leaves its path at the first sight of the hero, and homes on it through walls.
class ObjectMonsterFly2 : public PathMonster {
public:
    ObjectMonsterFly2() { m_pathLoopType = Loop::Restart; }

    static void Describe(Schema<ObjectMonsterFly2>& schema);

    void Follow(Player& player);
    void AdjustRange();

private:
    void OnAuthor() override { AdjustRange(); }
    void OnStart() override;
    void DOSlowSpeed() override;
    void DoResumeSpeed() override { SetPathPace(1); }

    void OnVisionTriggerEnter(Collider& other);
    void OnResetSavePoint();
    Routine IHome(Ref<Player> player);

    Ref<CircleCollider> m_colliderRange;
    float m_range = 0;
    bool m_isFollowPlayer = false;
    float m_speedFollowPlayer = 2.5f;
    bool m_follow = false;  ///< It has seen the hero.
    RoutineHandle m_homing;
};

}  // namespace stone
