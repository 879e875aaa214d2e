#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/current.h"

namespace stone {

/// Owns the tweens and advances them, in the order in which they were made.
class TweenSystem : public Current<TweenSystem> {
public:
    Tween Add(const Trackable& target, float duration, std::function<std::function<void(float)>()> begin);
    void Kill(const Trackable& target);
    /// Tweens that are made meanwhile wait for the next frame.
    void Update();

private:
    std::vector<std::shared_ptr<TweenState>> m_tweens;
};

}  // namespace stone
