#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace stone {

/// Settings for its object and everything below it. Nested groups multiply.
class CanvasGroup : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float alpha = 1;           ///< A group that is faded out still takes touches.
    bool interactable = true;  ///< When false its controls do nothing, but still catch touches.
    bool blocks = true;        ///< When false touches pass through it.
};

namespace tween {

/// Has the group as its target.
Tween Fade(CanvasGroup& group, float alpha, float duration);

}  // namespace tween
}  // namespace stone
