#pragma once

#include "core/game_enums.h"
#include "objects/rides/track_carrier.h"

namespace stone {

class PolygonCollider;

/// A ladder with a seat that up and down drive. The seat returns to the start when the hero leaves the ladder.
class ObjectLadder : public TrackCarrier {
public:
    static void Describe(Schema<ObjectLadder>& schema);

    /// Shapes the trigger after the track.
    void UpdateCol();

private:
    void OnAuthor() override;
    void OnCreate() override;
    void OnLateUpdate() override;

    void OnLadderTriggerEnter(Collider& other);
    void OnLadderTriggerExit(Collider& other);
    void Climb(VerticalDirection direction);
    void OnRelease();

    Ref<PolygonCollider> m_col;
    VerticalDirection m_moveDirection = VerticalDirection::None;
    bool m_held = false;  ///< Up or down, in this frame
};

}  // namespace stone
