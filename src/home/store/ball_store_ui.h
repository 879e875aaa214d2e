#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

class Figure;
class TrackEntry;

/// A hero in the store who idles, and now and then shows off.
class BallStoreUi final : public Component {
public:
    static void Describe(Schema<BallStoreUi>& schema);

private:
    void OnCreate() override;
    void OnEnable() override { PlayNormal(); }
    void OnAnimComplete(const TrackEntry& entry);
    void PlayNormal();
    Routine RandomAnim();

    float m_idleTime = 2;
    Ref<Figure> m_spine;
    std::vector<std::string> m_animations;  ///< Empty for the usual four.
    std::vector<std::string> m_animsHome;
    RoutineHandle m_wait;
};

}  // namespace stone
