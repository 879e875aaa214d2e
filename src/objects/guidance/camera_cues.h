#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

/// Sends the camera on a tour, once: when the hero enters, or when the level has opened.
class ObjectPreview : public Component {
public:
    static void Describe(Schema<ObjectPreview>& schema);

    std::vector<Vec2> pathForward;
    std::vector<Vec2> pathBackward;  ///< Left empty, it is authored as the way out in reverse.

private:
    void OnAuthor() override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void Preview();

    bool m_activeFromBegin = false;
    float m_timeForward = 5;
    float m_timeBackward = 5;
    float m_timeDelayBackward = 1;
};

/// Zooms the camera while the hero is in its area.
class ObjectZoomCamera : public Component {
public:
    static void Describe(Schema<ObjectZoomCamera>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float m_ratio = 1.5f;
    float m_time = 2;
};

}  // namespace stone
