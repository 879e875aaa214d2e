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

    /// Opens the home screen anew, as the end of a level does. `level` is the one that was played.
    void ComeBackFrom(int level, bool won, int levelCoins = 0) {
        MainModel::SaveMapLevel(won ? level : level - 1);
        MainModel::levelResult = LevelResult{};
        MainModel::levelResult->isComplete = won;
        MainModel::levelResult->mapLevel = MainModel::mapLevel;
        MainModel::levelResult->realMapLevel = level;
        MainModel::levelResult->oldCoin = MainModel::totalCoin;
        MainModel::levelResult->coin = levelCoins;
        if (MainModel::modePlaying == ModeType::Normal)
            MainModel::UpdateTotalCoin(levelCoins * GameConstant::COIN_RATIO);
        World::Get().ChangeScene("Main");
        m_session.Wait(0.1f);
    }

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
