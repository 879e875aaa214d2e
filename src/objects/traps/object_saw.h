#pragma once

#include <vector>

#include "objects/traps/trap.h"

namespace stone {

class LineRenderer;

/// A blade that runs along a path for ever: round and round, or there and back.
class ObjectSaw : public Trap {
public:
    static void Describe(Schema<ObjectSaw>& schema);

    const std::vector<Vec2>& GetPath() const { return m_path; }
    void UpdatePath(int index, Vec2 point) { m_path.at(index) = point; }

private:
    void OnAuthor() override;
    void OnStart() override;

    std::vector<Vec2> m_path;  ///< Level coordinates
    bool m_isLoop = false;
    float m_moveTime = 4;  ///< Of one pass
    Ref<Object> m_saw;
    Ref<LineRenderer> m_line;  ///< Shows the player where the blade will go.
};

/// The blade. Besides the hero's body, it cuts a collider on any child of the hero.
class ObjectSawChild : public TrapPart {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace stone
