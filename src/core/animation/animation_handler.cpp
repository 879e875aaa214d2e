/*
 * Turns a state machine's state hash into playback on a figure's track. StateMachineHandler
 * receives the entered state and hands it to PlayAnimationForState, which finds the state's entry,
 * picks an animation and passes it to PlayNewAnimation. There the track's current animation
 * decides whether a bridging animation goes in front of the new one. OnAuthor refuses authored
 * animation names that the figure lacks.
 */
#include "core/animation/animation_handler.h"

#include <algorithm>
#include <array>

#include "engine/animation/figure.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

constexpr float kFadeOutTime = 0.1f;

}  // namespace

void AnimationHandler::StateNameToAnimationReference::Describe(Schema<StateNameToAnimationReference>& schema) {
    schema.Field("stateName", &StateNameToAnimationReference::stateName).Required();
    schema.Field("animations", &StateNameToAnimationReference::animations);
    schema.Field("loop", &StateNameToAnimationReference::loop);
}

void AnimationHandler::AnimationTransition::Describe(Schema<AnimationTransition>& schema) {
    schema.Field("from", &AnimationTransition::from).Required();
    schema.Field("to", &AnimationTransition::to).Required();
    schema.Field("transition", &AnimationTransition::transition).Required();
}

void AnimationHandler::Describe(Schema<AnimationHandler>& schema) {
    schema.Field("m_spine", &AnimationHandler::m_spine).Required();
    schema.Field("m_statesAndAnimations", &AnimationHandler::m_statesAndAnimations);
    schema.Field("m_stateTransitions", &AnimationHandler::m_stateTransitions);
}

void AnimationHandler::OnAuthor() {
    const auto check = [this](const std::string& animation) {
        if (!m_spine->Has(animation)) Refuse("the figure has no animation '" + animation + "'");
    };
    for (const auto& state : m_statesAndAnimations) std::ranges::for_each(state.animations, check);
    for (const auto& [from, to, transition] : m_stateTransitions) {
        // The two ends of a transition are checked as well as the bridge, so the figure must have
        // all three.
        std::ranges::for_each(std::array{from, to, transition}, check);
    }
}

void AnimationHandler::PlayAnimationForState(int shortNameHash, int layerIndex) {
    const StateNameToAnimationReference* state = GetAnimationForState(shortNameHash);
    if (!state) return;
    // This return also keeps an empty list away from Random::Pick.
    if (state->animations.empty()) return m_spine->QueueClear(layerIndex, kFadeOutTime);
    PlayNewAnimation(Random::Pick(state->animations), layerIndex, state->loop);
}

const AnimationHandler::StateNameToAnimationReference* AnimationHandler::GetAnimationForState(int shortNameHash) const {
    // Hashes the names anew on each call and takes the first match, so a later entry with the same
    // stateName is not reached.
    for (const auto& state : m_statesAndAnimations) {
        if (StringToHash(state.stateName) == shortNameHash) return &state;
    }
    return nullptr;
}

void AnimationHandler::PlayNewAnimation(std::string_view target, int layerIndex, bool loop) {
    const Repeat repeat = loop ? kLoop : kOnce;
    // Must be read before Play changes the track, as the pair is looked up by the animation being
    // left.
    const std::string_view transition = TryGetTransition(GetCurrentAnimation(layerIndex), target);
    if (transition.empty()) {
        m_spine->Play(target, repeat, layerIndex);
    } else {
        // With an entry from "idle" to "run" through "start", a looping "run" requested during
        // "idle" gives "start" once and then "run" in a loop.
        m_spine->Play(transition, kOnce, layerIndex);
        m_spine->Queue(target, repeat, layerIndex);
    }
}

std::string_view AnimationHandler::GetCurrentAnimation(int layerIndex) const {
    return m_spine->Playing(layerIndex).Name();
}

std::string_view AnimationHandler::TryGetTransition(std::string_view from, std::string_view to) const {
    for (const auto& entry : m_stateTransitions) {
        // The pair has a direction: an entry from "idle" to "run" does not serve "run" to "idle".
        if (entry.from == from && entry.to == to) return entry.transition;
    }
    return {};
}

void AnimationHandler::SetFlip(float horizontal) {
    // The size of the input has no effect: -0.3 and -5 both give -1.
    if (horizontal != 0) m_spine->scaleX = Sign(horizontal);
}

void StateMachineHandler::OnStateEnter(int stateHash, int layer) {
    // Looked up on the first state entered and kept for the later ones.
    if (!m_animationHandler) m_animationHandler = Owner().Require<AnimationHandler>();
    m_animationHandler->PlayAnimationForState(stateHash, layer);
}

}  // namespace stone
