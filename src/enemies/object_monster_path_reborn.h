#pragma once

#include <string>
#include <vector>

#include "core/game_records.h"
#include "enemies/flyers/path_monster.h"

namespace stone {

class CircleCollider;
class RigidBody;

/// How the copies of a slime are made.
struct SlimeRebornData {
    static void Describe(Schema<SlimeRebornData>& schema);

    float slimePowerRatio = 0.5f;  ///< Of size, hit points and damage
    bool followPlayer = false;
    float rangeFollow = 0;  ///< Level units
    float speed = 4;        ///< The time of one pass along the copy's path
    float speedFollow = 0;
    int pathCount = 0;  ///< Points of that path, which lie in a row around the place where it appears
};

struct SlimeSkinData {
    static void Describe(Schema<SlimeSkinData>& schema);

    std::string skin;
    ColorMix mix;  ///< Of its burst
};

/// A slime that creeps along its path, goes after a hero who comes near, and splits when it dies.
class ObjectMonsterPathReborn : public PathMonster {
public:
    ObjectMonsterPathReborn() { m_pathLoopType = Loop::Restart; }

    static void Describe(Schema<ObjectMonsterPathReborn>& schema);

    /// An index below 1 picks any skin.
    void SetSkin(int skinId);
    void AdjustRange();

private:
    void OnAuthor() override { AdjustRange(); }
    void OnStart() override;
    void OnUpdate() override;
    // A hit halts it and leaves its follow speed alone, so that a copy keeps the speed that it was given.
    void DOSlowSpeed() override;
    void DoResumeSpeed() override { SetPathPace(1); }
    void Dead() override;

    void OnVisionTriggerEnter(Collider& other);
    void OnVisionTriggerExit(Collider& other);
    void Split();
    void BecomeCopy(const ObjectMonsterPathReborn& parent);
    Routine IReborn(float delay);

    float m_speedFollowPlayer = 2.5f;  ///< It moves at half of this.
    float m_rangeFollow = 0;
    bool m_isFollowPlayer = false;
    int m_slimeRebornCount = 2;
    SlimeRebornData m_slimeData;
    std::vector<SlimeSkinData> m_skinData;
    int m_skinId = 0;
    Ref<RigidBody> m_rigidbody;
    Ref<CircleCollider> m_colFollow;

    Ref<Object> m_player;  ///< Set while it follows.
    Vec2 m_lastPathPos;
    bool m_isReborn = false;
    Tween m_moveBackTweener;
};

}  // namespace stone
