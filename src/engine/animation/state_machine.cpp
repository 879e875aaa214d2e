/*
 * Reads state machines from Data and picks the next state. Load turns each condition into
 * transitions made of tests, with parameters and states stored as indices. Next checks these tests
 * against a list of values in the order of `parameters`; it changes nothing, so keeping the
 * current state and the values is up to the caller.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/curve.h"

namespace stone {
namespace {

using Test = StateMachine::Test;
using Transition = StateMachine::Transition;

Test ParseTest(const StateMachine& machine, std::span<const std::string_view> words) {
    const auto parameter = [&](std::string_view name) {
        const int index = machine.FindParameter(name);
        if (index < 0) throw NotationError(fmt::format("there is no parameter '{}'", name));
        return index;
    };
    if (words.size() == 1) return {Test::Kind::On, parameter(words[0])};
    if (words.size() == 2 && words[0] == "not") return {Test::Kind::Off, parameter(words[1])};
    if (words.size() == 2 && words[0] == "after") return {Test::Kind::After, -1, RequireNumber(words[1])};
    if (words.size() == 3 && (words[1] == ">" || words[1] == "<")) {
        return {words[1] == ">" ? Test::Kind::Above : Test::Kind::Below, parameter(words[0]), RequireNumber(words[2])};
    }
    throw NotationError("expected NAME, not NAME, NAME > N, NAME < N or after SECONDS");
}

// Appends one transition for each alternative, so `and` binds tighter than `or`: `grounded and
// speed > 2 or hurt` makes one with two tests and one with a single test, both leading to `to`.
void ParseCondition(const StateMachine& machine, std::string_view text, int to, std::vector<Transition>& transitions) {
    auto words = SplitWords(text);
    // The added `or` closes the last alternative, so the loop needs no special case at the end. A
    // stray `and` or `or` leaves no words between, which ParseTest refuses.
    words.emplace_back("or");
    Transition transition{to, {}};
    auto start = words.begin();
    for (auto word = start; word != words.end(); ++word) {
        if (*word != "and" && *word != "or") continue;
        const Test test = ParseTest(machine, {start, word});
        transition.tests.push_back(test);
        transition.isTriggered |= test.kind == Test::Kind::On && machine.parameters[test.parameter].isTrigger;
        if (*word == "or") transitions.push_back(std::exchange(transition, {to, {}}));
        start = word + 1;
    }
}

StateMachine::MachineLayer ReadLayer(const StateMachine& machine, const Data& data) {
    StateMachine::MachineLayer layer;
    // Collects the states before any exits are read, so an exit may lead to a state further down.
    // `any` is not a state and gets no index, so no exit can lead to it.
    for (const auto& [name, exits] : data.Entries()) {
        if (name != "any") layer.states.push_back({name, {}});
    }
    if (layer.states.empty()) data.Fail("a layer needs a state");

    const auto find = [&](const std::string& name) {
        return std::ranges::find(layer.states, name, &StateMachine::State::name);
    };
    for (const auto& [name, exits] : data.Entries()) {
        auto& transitions = name == "any" ? layer.fromAny : find(name)->transitions;
        for (const auto& [to, condition] : exits.Entries()) {
            if (find(to) == layer.states.end()) condition.Fail(fmt::format("this layer has no state '{}'", to));
            const auto index = static_cast<int>(find(to) - layer.states.begin());
            ReadLine(condition, [&] { ParseCondition(machine, condition.Text(), index, transitions); });
        }
    }
    return layer;
}

bool Holds(const Test& test, float seconds, const std::vector<float>& values) {
    switch (test.kind) {
        case Test::Kind::On: return values[test.parameter] != 0;
        case Test::Kind::Off: return values[test.parameter] == 0;
        case Test::Kind::Above: return values[test.parameter] > test.threshold;
        case Test::Kind::Below: return values[test.parameter] < test.threshold;
        case Test::Kind::After: break;
    }
    // The tolerance lets a time that falls just short of the threshold through rounding still
    // count.
    return seconds + kTimeTolerance >= test.threshold;
}

}  // namespace

std::unique_ptr<StateMachine> StateMachine::Load(const std::string& name, const Data& data) {
    auto machine = std::make_unique<StateMachine>();
    machine->name = name;
    for (const auto& [parameter, kind] : data.At("parameters").Entries()) {
        if (kind.Text() != "float" && kind.Text() != "bool" && kind.Text() != "trigger") {
            kind.Fail("a parameter is a float, a bool or a trigger");
        }
        machine->parameters.push_back({parameter, kind.Text() == "trigger"});
    }
    // Parameters must be complete by now, since the conditions look them up by name.
    for (const Data& layer : data.At("layers").Items()) machine->layers.push_back(ReadLayer(*machine, layer));
    return machine;
}

int StateMachine::FindParameter(std::string_view parameterName) const {
    const auto found = std::ranges::find(parameters, parameterName, &Parameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

int StateMachine::Next(int layer, int state, float seconds, const std::vector<float>& values) const {
    const auto holds = [&](const Transition& transition) {
        return std::ranges::all_of(transition.tests, [&](const Test& test) { return Holds(test, seconds, values); });
    };
    for (const Transition& transition : layers[layer].fromAny) {
        // `any` also covers the state it leads to. Without the first check, a condition that stays
        // true would enter that state again on each call. A transition with a trigger is let
        // through, so a trigger can restart the current state.
        if ((transition.to != state || transition.isTriggered) && holds(transition)) return transition.to;
    }
    // Exits of the state itself come after those of `any`, and in both lists the first that holds
    // wins, so their order in the file is their priority.
    for (const Transition& transition : layers[layer].states[state].transitions) {
        if (holds(transition)) return transition.to;
    }
    return -1;
}

}  // namespace stone
