#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace stone {

class Figure;
class TrackEntry;

/// A hero that stands about, and now and then shows off.
class BallUi : public Component {
public:
    static constexpr float S_MAX_TIME_IDLE = 5;  ///< Seconds

    static void Describe(Schema<BallUi>& schema);

    /// Loops that animation from now on, in place of the cycle.
    void SetAnimation(std::string_view name);

private:
    void OnStart() override;
    void OnAnimationComplete(const TrackEntry& entry);
    void Idle();

    Ref<Figure> m_spine;
    bool m_customAnim = false;
    RoutineHandle m_wait;
};

}  // namespace stone
