#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"

namespace stone {

class Figure;

/// Plays on a figure what each state of a state machine lists. A layer of the machine is a track of the figure.
class AnimationHandler : public Component {
public:
    struct StateNameToAnimationReference {
        static void Describe(Schema<StateNameToAnimationReference>& schema);

        std::string stateName;
        std::vector<std::string> animations;  ///< One is picked at random; with none the track fades out.
        bool loop = false;
    };

    /// An animation that plays between two others.
    struct AnimationTransition {
        static void Describe(Schema<AnimationTransition>& schema);

        std::string from;
        std::string to;
        std::string transition;
    };

    static void Describe(Schema<AnimationHandler>& schema);

    static int StringToHash(std::string_view s) { return Animator::Hash(s); }

    /// A state that is not listed leaves the track as it is.
    void PlayAnimationForState(int shortNameHash, int layerIndex);
    const StateNameToAnimationReference* GetAnimationForState(int shortNameHash) const;
    void PlayNewAnimation(std::string_view target, int layerIndex, bool loop);
    /// Empty for a clear track.
    std::string_view GetCurrentAnimation(int layerIndex) const;
    /// Empty when the pair is not listed.
    std::string_view TryGetTransition(std::string_view from, std::string_view to) const;
    /// Faces the way of the sign; 0 changes nothing.
    void SetFlip(float horizontal);

protected:
    Ref<Figure> m_spine;

private:
    void OnAuthor() override;

    std::vector<StateNameToAnimationReference> m_statesAndAnimations;
    std::vector<AnimationTransition> m_stateTransitions;
};

/// Tells the `AnimationHandler` of its object which state the machine has entered.
class StateMachineHandler : public StateBehaviour {
private:
    void OnStateEnter(int stateHash, int layer) override;

    Ref<AnimationHandler> m_animationHandler;
};

}  // namespace stone
