#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "enemies/monster.h"

namespace stone {

/// Puts the object on the first point and carries it along the rest without end. An empty path leaves it where it is.
Tween FollowPath(Object& object, const std::vector<Vec2>& path, float moveTime, Loop loop = Loop::Yoyo);

/// A monster that a tween carries along a path of the level, facing the way that it moves.
class PathMonster : public Monster {
public:
    static void Describe(Schema<PathMonster>& schema);

    const std::vector<Vec2>& GetPath() const { return m_path; }
    void UpdatePath(Vec2 value, int index) { m_path.at(index) = value; }

protected:
    void OnCreate() override;
    void OnStart() override { StartPath(); }
    void OnUpdate() override;
    /// Also ends its motion and whatever it was doing.
    void Disarm() override;

    void StartPath() { m_moveTweener = FollowPath(Owner(), m_path, m_moveTime, m_pathLoopType); }
    /// 0 halts it on its path, where it keeps its facing.
    void SetPathPace(float pace);
    bool IsHalted() const { return m_pathPace < 0.01f; }
    /// Right, when it has not moved since the last call.
    int DirectionOfMotion();
    void Turn(int direction) const;

    std::vector<Vec2> m_path;  ///< Level coordinates
    float m_moveTime = 4;      ///< Of one pass
    Loop m_pathLoopType = Loop::Yoyo;
    bool m_ignoreFlip = false;
    Tween m_moveTweener;

private:
    float m_pathPace = 1;
    float m_lastPosX = 0;
};

inline std::vector<std::pair<std::string_view, Loop>> NamesOf(Loop /*loop*/) {
    return {{"Restart", Loop::Restart}, {"Yoyo", Loop::Yoyo}, {"Incremental", Loop::Incremental}};
}

}  // namespace stone
