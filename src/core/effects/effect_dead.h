#pragma once

#include "engine/scene/component.h"

namespace stone {

class Figure;

/// A one-shot effect that removes its object when its figure completes an animation.
class EffectJump : public Component {
public:
    static void Describe(Schema<EffectJump>& schema);

protected:
    virtual void OnComplete();

private:
    void OnCreate() override;

    Ref<Figure> m_spine;
};

/// The same for a death, which can tell when it is over.
class EffectDead : public EffectJump {
public:
    Callback<> onComplete;

private:
    void OnComplete() override;
};

}  // namespace stone
