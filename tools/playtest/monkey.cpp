/*
 * Plays the game with random input until the session clock reaches the given time, and reports a
 * bad state as a Failure. Monkey first writes a save where the progress asks for one and launches;
 * after that a loop acts, waits for a random moment and checks. Check compares the present look
 * with that of the round before, so state carries over from one round to the next. The monkey's
 * choices are drawn from one seeded stream, so an added or dropped draw changes the ones after it.
 */
#include "playtest/monkey.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "level/hero/player.h"
#include "level/level_config.h"
#include "platform/services/local_services.h"
#include "playtest/session.h"

namespace stone::playtest {
namespace {

constexpr double kStuckAfter = 120;  ///< Seconds

class Monkey {
public:
    Monkey(Session& session, Progress progress)
        : m_session(session), m_progress(progress), m_random(~session.Options().seed) {}

    void Run(double seconds) {
        // Written and flushed before the launch, so that the game can find the values as it
        // starts. A New player gets none, and the store stays as it is.
        if (m_progress != Progress::New) {
            const bool rich = m_progress == Progress::Rich;
            m_session.Stored().SetInt(GameConstant::PLAYER_PREF_USER_COIN, rich ? 900'000 : 2'500);
            m_session.Stored().SetInt(GameConstant::PLAYER_PREF_USER_HEART, rich ? 50 : 1);
            m_session.Stored().SetInt(GameConstant::PLAYER_PREF_KEY_QUANTITY, rich ? 3 : 1);
            m_session.Stored().Flush();
        }
        Launch();
        while (m_session.Seconds() < seconds) {
            Act();
            m_session.Wait(m_random.Range(0.02f, 0.4f));
            Check();
        }
    }

private:
    // The upper bound of a whole-number Range is left out, as the index in TapButton needs:
    // OneIn(4) draws 0 to 3 and holds for the 0.
    bool OneIn(int count) { return m_random.Range(0, count) == 0; }

    void Launch() {
        m_session.SetRemote("FORCE_PLAY_BEGIN", OneIn(2) ? "true" : "false");
        m_session.Launch();
        // The monkey seldom wins a level, so a seasoned one is put down in a new place each time.
        const int levels = static_cast<int>(LevelConfig::instance->levels.size());
        // With 10 levels this draws 1 to 11, so one past the last level is included.
        if (m_progress != Progress::New) MainModel::SaveMapLevel(m_random.Range(1, levels + 2));
    }

    void Act() {
        const bool playing = Session::HasControl();
        for (const auto& [name, action] : NamesOf(Action{})) {
            // A key is decided anew in about a third of the acts and otherwise stays as it was, so
            // a hold can span several waits. Right is then down four times in five, which draws
            // the hero onwards.
            if (OneIn(3)) m_session.Hold(action, action == Action::Right ? !OneIn(5) : OneIn(3));
        }
        if (OneIn(playing ? 60 : 2)) TapButton();
        if (OneIn(15)) TapAnywhere();
        // The draw runs from -3 to 4 and anything below 0 becomes 0, so outcome 0 takes half of
        // the draws and 1 to 4 an eighth each.
        if (OneIn(40))
            m_session.Services().adverts.outcome =
                static_cast<LocalAdverts::Outcome>(std::max(0, m_random.Range(-3, 5)));
        // The network drops seldom and comes back after about eight acts, so most play is online.
        if (OneIn(m_session.Machine().reachable ? 300 : 8)) m_session.Machine().reachable ^= true;
        if (OneIn(300)) m_session.Calendar().Advance(std::chrono::minutes(m_random.Range(-120, 1800)));
        if (OneIn(300)) LeaveAndReturn();
        if (OneIn(700)) Launch();
    }

    void TapButton() {
        const std::vector<Object*> buttons = Interface::Get().Tappable();
        if (buttons.empty()) return;
        const Vec2 point = *Interface::Get().TapPointOf(*buttons[m_random.Range(0, static_cast<int>(buttons.size()))]);
        m_session.TapAt(point);
        // The point was worked out before the first tap, so this one can land on whatever that tap
        // has opened.
        if (OneIn(4)) m_session.TapAt(point);
    }

    /// With a second finger, which may stay down and wander.
    void TapAnywhere() {
        constexpr int kSecondFinger = 2;
        const Vec2 point =
            m_session.Machine().screenSize * Vec2{m_random.Range(0.0f, 1.0f), m_random.Range(0.0f, 1.0f)};
        Input::Get().BeginTouch(kSecondFinger, point);
        if (!OneIn(4)) Input::Get().EndTouch(kSecondFinger, point);
    }

    void LeaveAndReturn() {
        for (const bool away : {true, false}) {
            m_session.Machine().focusEvent.Raise(!away);
            m_session.Machine().SetInBackground(away);
            m_session.Wait(0.5f);
        }
    }

    void Check() {
        for (const int balance :
             {MainModel::totalCoin, MainModel::totalHeart, MainModel::spinQuatity, MainModel::keyQuantity}) {
            if (balance < 0) throw Failure("a balance is negative: " + m_session.State());
        }
        // Positions are rounded to whole units: a hero trembling between 12.1 and 12.3 looks
        // unchanged.
        std::string look = World::Get().SceneName();
        for (const std::string& path : Session::TappablePaths()) look += " " + path;
        if (const Player* hero = Player::Find())
            look += fmt::format(" {:.0f} {:.0f}", hero->Position().x, hero->Position().y);

        // The exchange stores the new look and hands back the old one, so the clock restarts only
        // when they differ.
        if (std::exchange(m_look, look) != look) m_changedAt = m_session.Seconds();
        if (m_session.Seconds() - m_changedAt > kStuckAfter) throw Failure("stuck on " + look);
    }

    Session& m_session;
    Progress m_progress;
    RandomStream m_random;
    std::string m_look;
    double m_changedAt = 0;
};

}  // namespace

void RunMonkey(Session& session, double seconds, Progress progress) {
    try {
        Monkey(session, progress).Run(seconds);
    } catch (const Failure& failure) {
        // Taken before the new throw, while the session still shows the failed state.
        session.Shot("monkey-failure.png");
        throw Failure(fmt::format("after {:.0f} s: {}", session.Seconds(), failure.what()));
    }
}

}  // namespace stone::playtest
