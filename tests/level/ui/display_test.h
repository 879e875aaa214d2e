#pragma once

#include <vector>

#include "core/main_model.h"
#include "engine/ui/label.h"
#include "level/game_controller.h"
#include "support/game_test.h"

namespace stone {

/// The whole game on the sample map, with the hero under the player's control.
class DisplayTest : public GameTest, public Trackable {
protected:
    /// `settings` are script steps to take before the launch.
    void Begin(const std::string& settings = "") {
        GameController::quitEvent.Add(this, [this](QuitGameReason reason) { m_quits.push_back(reason); });
        Play(settings + "\nlevel sample");
        AwaitOpening();
        Play("wait 5");  // The adverts start a few seconds after the launch.
    }

    void AwaitOpening() { Play("until scene Level\nuntil control\nuntil hidden transition/layer"); }
    /// Through the closing circle and the opening one of the scene that follows.
    void AwaitReload() {
        const Ref<Object> old = m_session.Find("player-bar");
        m_session.Until([&old] { return !old; }, "the play scene to be replaced");
        AwaitOpening();
    }

    template <class T>
    T& At(std::string_view path) {
        const Object* object = m_session.Find(path);
        if (!object) throw playtest::Failure("nothing at " + std::string(path));
        return object->Require<T>();
    }
    const std::string& Text(std::string_view path) { return At<Label>(path).text; }
    bool Shown(std::string_view path) const { return m_session.IsShown(path); }

    std::vector<QuitGameReason> m_quits;
};

}  // namespace stone
