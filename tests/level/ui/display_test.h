#pragma once

#include <vector>

#include "core/main_model.h"
#include "engine/assets/assets.h"
#include "engine/ui/label.h"
#include "level/game_controller.h"
#include "packer/build.h"
#include "playtest/level_setup.h"
#include "support/game_test.h"

namespace stone {

/// The whole game on the sample map, with the hero under the player's control.
class DisplayTest : public GameTest, public Trackable {
protected:
    /// `settings` are script steps to take before the launch; `map`, YAML templates that take the place of packed ones.
    void Begin(const std::string& settings = "", const std::string& map = "") {
        GameController::quitEvent.Add(this, [this](QuitGameReason reason) { m_quits.push_back(reason); });
        Play(settings);
        playtest::LaunchIntoLevel(m_session, "sample");
        if (!map.empty()) Assets::Get().Mount(packer::ParseYaml(map, "map"));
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
