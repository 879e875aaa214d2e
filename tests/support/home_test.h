#pragma once

#include <string>

#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/model/calendar.h"
#include "core/model/stored.h"
#include "engine/base/settings.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace stone {

/// The whole game, from its home screen.
class HomeTest : public GameTest {
protected:
    /// The daily reward counts as claimed, so that no popup is in the way.
    HomeTest() {
        Play("set FORCE_PLAY_BEGIN 0");
        stored::Write(GameConstant::PLAYER_PREF_DAILY_REWARD_TIME, calendar::UnixSeconds());
        m_session.Stored().Flush();
    }

    /// Launches, and waits until videos can be shown.
    void GoHome() { Play("launch\nuntil scene Main\nwait 6"); }

    /// Plays `level` from the home screen to its end and comes back. A short room takes the level's place: the hero
    /// runs through `levelCoins` coins to the home door, or else dies with no heart left and lets the offer of a
    /// revival run out. In the challenge mode it is the next difficulty of challenge level 0, which ends at once as if
    /// the hero had reached its home door, or by a death.
    void ComeBackFrom(int level, bool won, int levelCoins = 0);

    /// The second touch lands on whatever is there by then.
    void DoubleTap(std::string_view path) {
        const Vec2 point = Interface::Get().TapPointOf(*m_session.Find(path)).value();
        m_session.TapAt(point);
        m_session.TapAt(point);
    }

    /// Of the label at that path.
    std::string Text(std::string_view path) const {
        const Object* object = m_session.Find(path);
        return object ? object->Require<Label>().text : "no such object";
    }
};

}  // namespace stone
