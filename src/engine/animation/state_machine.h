#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data.h"

namespace stone {

/// A state machine as authored (docs/formats/machines.md).
struct StateMachine {
    struct Parameter {
        std::string name;
        bool isTrigger = false;
    };

    struct Test {
        enum class Kind { On, Off, Above, Below, After };
        Kind kind = Kind::On;
        int parameter = -1;  ///< None for `After`.
        float threshold = 0;
    };

    /// Taken when all its tests hold. A condition with `or` is several of these.
    struct Transition {
        int to = 0;
        std::vector<Test> tests;
        bool isTriggered = false;
    };

    struct State {
        std::string name;
        std::vector<Transition> transitions;
    };

    struct MachineLayer {
        std::vector<State> states;
        std::vector<Transition> fromAny;
    };

    static constexpr std::string_view kKind = "machines";
    static std::unique_ptr<StateMachine> Load(const std::string& name, const Data& data);

    /// -1 when there is none.
    int FindParameter(std::string_view parameterName) const;
    /// The state that follows after `seconds` in `state`, or -1 to stay.
    int Next(int layer, int state, float seconds, const std::vector<float>& values) const;

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<MachineLayer> layers;
};

}  // namespace stone
