/*
 * Keeps the current state of each layer of a state machine and the time spent in it, with one
 * float for each parameter of whatever kind. Advance lets the machine choose the next states from
 * a copy of those values, and Enter then tells the behaviours on the object and, after them, the
 * event's listeners.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animations.h"
#include "engine/animation/state_machine.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"

namespace stone {

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("machine", &Animator::m_machine).Required();
}

void Animator::OnBuilt() {
    // Without a machine it joins no roster and is never advanced, and FindParameter answers -1, so
    // the setters only log.
    if (!m_machine) return;
    m_values.resize(m_machine->parameters.size());
    m_places.resize(m_machine->layers.size());
    Animations::Get().animators.Add(*this);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (const int index = FindParameter(parameter); index >= 0) m_values[index] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const int index = FindParameter(parameter);
    return index < 0 ? 0 : m_values[index];
}

int Animator::FindParameter(std::string_view name) const {
    const int index = m_machine ? m_machine->FindParameter(name) : -1;
    if (index < 0) log::Error("{}: the state machine has no parameter '{}'", Owner().Path(), name);
    return index;
}

const std::string& Animator::State(int layer) const {
    const Place& place = m_places.at(layer);
    return m_machine->layers[layer].states[place.state].name;
}

void Animator::Advance() {
    const auto layerCount = static_cast<int>(m_places.size());
    // The first call enters state 0 of every layer and then goes on, so a first transition can
    // follow in the same frame.
    if (!std::exchange(m_begun, true)) {
        for (int layer = 0; layer < layerCount; ++layer) Enter(layer, 0);
    }

    // Every layer sees the same triggers, and one that a listener sets is kept for the next frame.
    const std::vector<float> values = m_values;
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        if (m_machine->parameters[i].isTrigger) m_values[i] = 0;
    }
    for (int layer = 0; layer < layerCount; ++layer) {
        Place& place = m_places[layer];
        place.seconds += Time::Delta();
        // Each layer is asked once, so it makes at most one transition in a frame, even if the new
        // state could be left at once.
        if (const int next = m_machine->Next(layer, place.state, place.seconds, values); next >= 0) Enter(layer, next);
    }
}

void Animator::Enter(int layer, int state) {
    // The place is set before anyone is told, so a behaviour that asks for State already gets the
    // new one.
    m_places[layer] = {state, 0};
    const auto& components = Owner().Components();
    // The size is read anew at each turn because a behaviour may add components, and the loop ends
    // if one of them stops this animator.
    for (std::size_t i = 0; i < components.size() && IsRunning(); ++i) {
        if (auto* behaviour = dynamic_cast<StateBehaviour*>(components[i].get())) {
            behaviour->OnStateEnter(Hash(State(layer)), layer);
        }
    }
    stateEntered.Raise(State(layer), layer);
}

}  // namespace stone
