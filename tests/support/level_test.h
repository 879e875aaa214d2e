#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/main_model.h"
#include "engine/input/input.h"
#include "level/game_controller.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player.h"
#include "support/engine_test.h"

namespace stone {

/// The real hero, camera and control pad in a small level, with the services running. In place of the level's
/// interface it only records a quit, and answers a revival's heart flight at once.
class LevelTest : public EngineTest {
protected:
    /// A floor from x = 0 to 60 with its top at y = 0, and the hero at x = 5.5.
    static const std::vector<std::string> kFlatGround;

    LevelTest();

    /// Builds a level, replacing any earlier one, without giving the player control. Set `MainModel::modePlaying` first
    /// for a challenge.
    ///
    /// `rows` run from the top, and the top left corner of the last row is at (0, 0): '#' is ground, '=' a one-way
    /// ledge, 'H' the hero, and any other sign a mark for `At`. `objects` is YAML, as under a template's `children`.
    void Load(const std::vector<std::string>& rows, const std::string& objects = "");
    /// Loads, gives control, announces the end of the opening, and lets the hero settle.
    void Play(const std::vector<std::string>& rows = kFlatGround, const std::string& objects = "");

    /// The middle of the bottom edge of a marked cell.
    Vec2 At(char mark) const { return m_marks.at(mark); }
    Object& Level() const { return *m_level; }
    /// One of the `objects`, or its component.
    Object& Named(const std::string& path) const { return Level().Child(path); }
    template <class T>
    T& Named(const std::string& path) const {
        return Level().Child<T>(path);
    }

    Player& Hero() const { return *m_hero; }
    CharacterController2D& Body() const { return Hero().controller(); }
    Vec2 HeroAt() const { return Hero().Position(); }
    void Teleport(Vec2 position) const { Hero().Owner().SetPosition(position); }
    static int Health() { return MainModel::health; }
    static int Coins() { return MainModel::levelCoin; }

    // Space jumps and S fires.
    static void Press(Key key) { Input::Get().SetKey(key, true); }
    static void Release(Key key) { Input::Get().SetKey(key, false); }
    /// Presses, waits, releases, and runs one more frame.
    void Hold(Key key, float seconds);
    void Tap(Key key) { Hold(key, Time::kStep); }

    Ref<Object> m_stage;  ///< Holds "camera", "effect" and "canvas/pad"; a handy owner for a test's subscriptions.
    std::optional<QuitGameReason> m_quit;

private:
    Ref<Object> m_level;
    Ref<Player> m_hero;
    std::map<char, Vec2> m_marks;
};

}  // namespace stone
