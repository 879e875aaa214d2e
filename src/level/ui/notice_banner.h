#pragma once

#include <string>

#include "engine/scene/component.h"

namespace stone {

class Label;

/// A message that slides down from above the screen for two seconds. It runs on real time, since a paused game has
/// things to say too, unless it is told to stand still with the game.
class NoticeBanner : public Component {
public:
    static void Describe(Schema<NoticeBanner>& schema);

    /// Replaces a message that is still showing.
    void Show(const std::string& message);

private:
    void OnCreate() override;
    Routine ISlide();

    Ref<Label> m_text;
    bool m_scaledTime = false;
    Vec2 m_startPosNoVideo;
    RoutineHandle m_slide;
};

}  // namespace stone
