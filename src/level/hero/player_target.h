#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

class ObjectBase;
class Player;

/// The hero's aim area. It picks the nearest living object that the hero can see ahead, and keeps it for as long as
/// that holds.
class PlayerTarget : public Component {
public:
    static void Describe(Schema<PlayerTarget>& schema);

    void UpdateTarget(ObjectBase* target);
    ObjectBase* Target() const { return m_target; }

    Ref<Player> player;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnStep() override;

    ObjectBase* Search();
    bool IsInSight(const ObjectBase& object) const;

    LayerMask m_groundLayer;              ///< What blocks the line of sight
    std::vector<Ref<ObjectBase>> m_objs;  ///< Once for each of its colliders inside the area
    Ref<ObjectBase> m_target;
};

}  // namespace stone
