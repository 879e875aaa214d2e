#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

struct StateMachine;

/// A component that hears of every state entered by the `Animator` of its object.
class StateBehaviour : public Component {
private:
    friend class Animator;

    /// `stateHash` is `Animator::Hash` of the state's name.
    virtual void OnStateEnter(int stateHash, int layer) = 0;
};

/// Runs a state machine (docs/formats/machines.md) once a frame, after the update hooks and before the figures move.
/// A parameter can be set and read as any kind; an unknown one logs an error.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    static constexpr int Hash(std::string_view stateName) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : stateName) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        return static_cast<int>(hash);
    }

    /// The state's name and its layer. The first states are entered in the first frame.
    Event<const std::string&, int> stateEntered;

    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    float GetFloat(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }

    const std::string& State(int layer = 0) const;

private:
    friend class Animations;

    struct Place {
        int state = 0;
        float seconds = 0;
    };

    void OnBuilt() override;
    void Advance();
    void Enter(int layer, int state);
    int FindParameter(std::string_view name) const;

    const StateMachine* m_machine = nullptr;
    std::vector<float> m_values;
    std::vector<Place> m_places;
    bool m_begun = false;
};

}  // namespace stone
