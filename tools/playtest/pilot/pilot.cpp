/*
 * Plays a level frame by frame with keys and taps, and reports how it went. `PlayOneLoad` waits
 * for a hero, loads the route and calls `Fly` until the quit event sets `m_quit`; `Play` repeats
 * that while the reason is a restart. `Fly` compares the health with that of the frame before,
 * tells the navigator of a death, lets it choose the keys, and then moves the game on by a frame
 * or a tap. The report, the checkpoints seen and the number of shots belong to `Pilot`, so they
 * carry over from one load to the next.
 */
#include "playtest/pilot/pilot.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/main_model.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/hero/player.h"
#include "playtest/pilot/buttons.h"
#include "playtest/pilot/coin_tally.h"
#include "playtest/pilot/navigator.h"

namespace stone::playtest {
namespace {

// The count runs over all loads of the level: the twelfth death is still accepted, the thirteenth
// throws.
constexpr int kMostDeaths = 12;
constexpr double kLongestLevel = 900;  ///< Seconds
constexpr int kReactionFrames = 20;

/// What the pilot taps when a panel has taken the controls, by preference.
constexpr ButtonRole kPanelButtons[] = {
    {"PanelRevive", "ReviveOnclick"},          {"TutorialUI", "CloseOnclick"},
    {"PanelReviveChallenge", "ReviveOnclick"}, {"RollBoosterChallenge", "ClaimItemBoosterOnclick"},
    {"PanelBoostItems", "CloseOnclick"},       {"PopupTryWeaponAds", "NothankOnclick"},
};

class Pilot : public Trackable {
public:
    explicit Pilot(Session& session) : m_session(session), m_options(session.Options()) {
        // The reason is just noted here; the loop in `PlayOneLoad` sees it once the current frame
        // has returned.
        GameController::quitEvent.Add(this, [this](QuitGameReason reason) { m_quit = reason; });
    }

    LevelReport Play() {
        // Dying before the first checkpoint loads the level again.
        do {
            PlayOneLoad();
        } while (m_quit == QuitGameReason::Restart);
        m_report.won = m_quit == QuitGameReason::Win || m_quit == QuitGameReason::NextLevel;
        return m_report;
    }

private:
    void PlayOneLoad() {
        m_session.Until(Player::Find, "a level with a hero");
        const Ref<Player> player = Player::Find();
        const bool challenge = MainModel::modePlaying == ModeType::Challenge;
        m_report.level = challenge ? MainModel::challengeLevel : MainModel::mapLevel;
        m_report.name = challenge ? "challenge-" + MainModel::mapLevelChallengeName : MainModel::mapLevelName;

        m_report.weapon = MainModel::currentWeapon();

        Navigator navigator(m_session, LoadRoute("level-" + m_report.name));
        CoinTally tally;
        m_quit.reset();
        m_health = MainModel::health;
        // Puts the start back by the time that earlier loads took. With 30 s on the report and the
        // session at 50 s, it is 20, so a second later the report says 31 s.
        const double began = m_session.Seconds() - m_report.seconds;
        try {
            while (!m_quit) {
                tally.Watch();
                Fly(navigator, *player);
                m_report.seconds = m_session.Seconds() - began;
                // The frame that ends a level may already have cleared the count for the next one.
                if (!m_quit) m_report.coins = MainModel::levelCoin;
            }
        } catch (const Failure& failure) {
            m_session.Shot(m_report.name + "-failure.png");
            throw Failure(fmt::format("{}: {}", m_report.name, failure.what()));
        }
        m_report.coinsTaken = tally.Coins();
        // Keys stay down until they are released, so whatever the navigator still held would
        // otherwise carry over into what comes next.
        for (const auto& [name, action] : NamesOf(Action{})) m_session.Hold(action, false);
        // The reference turns false once the hero is gone. Without this wait, a restart could find
        // the hero of the old load and fly on with him.
        m_session.Until([&player] { return !player; }, "the level to close");
    }

    void Fly(Navigator& navigator, Player& player) {
        // `exchange` gives the health of the last call and stores the present one. From 5 to 3,
        // `lost` is 2; healing makes it negative, which the test below ignores.
        const int lost = std::exchange(m_health, MainModel::health) - MainModel::health;
        const auto trace = [&](const std::string& what) {
            if (m_options.trace)
                fmt::print(stderr, "{:6.1f} s  {}{}\n", m_report.seconds, what, navigator.Describe(player));
        };
        if (lost > 0) {
            m_report.damage += lost;
            trace(player.isDead() ? "DIED " : fmt::format("hurt by {} ", lost));
            if (player.isDead() && ++m_report.deaths > kMostDeaths)
                throw Failure("died too often, last " + navigator.Describe(player));
            if (player.isDead()) navigator.OnDeath();
        }
        if (m_report.seconds > kLongestLevel) throw Failure("out of time " + navigator.Describe(player));
        if (Time::Frame() % 120 == 0) trace("");
        // With an interval of 5 s, the first shot is due at 5 s and the second at 10 s, because
        // `m_shots` goes up with each one taken.
        if (m_options.shotInterval > 0 && m_report.seconds >= m_options.shotInterval * (m_shots + 1.0)) {
            m_session.Shot(fmt::format("{}-{:03}.png", m_report.name, ++m_shots));
        }

        if (m_options.deathDelay > 0) DieAfterCheckpoint();
        navigator.Steer(player);
        // Looks for a button on one frame in 20, and just while a panel or popup is in the way, so
        // the pilot doesn't tap on every frame.
        const bool mayTap = (!Session::HasControl() || MainModel::showingPopup) && Time::Frame() % kReactionFrames == 0;
        if (const Object* button = mayTap ? FindButton(kPanelButtons) : nullptr) {
            m_session.Tap(*button);
        } else {
            // A tap runs frames of its own, so a plain frame is needed only when there was none.
            // Each pass must advance the game, or the loop would never end.
            m_session.Frame();
        }
    }

    void DieAfterCheckpoint() {
        const std::optional<Vec2>& checkpoint = MainModel::savePoint;
        // Each checkpoint sets off one death, even if the level is loaded again: the list outlives
        // the load, and a place already in it is skipped.
        if (checkpoint && std::ranges::count(m_checkpoints, *checkpoint) == 0) {
            m_checkpoints.push_back(*checkpoint);
            m_deathTime = m_report.seconds + m_options.deathDelay;
        }
        // A death that falls due while the hero is out of control stays pending until he has it
        // back.
        if (!m_deathTime || m_report.seconds < *m_deathTime || !Session::HasControl()) return;
        m_deathTime.reset();
        GameController::UpdateHealth(-MainModel::S_MAX_HEALTH);
    }

    Session& m_session;
    const SessionOptions& m_options;
    LevelReport m_report;
    std::optional<QuitGameReason> m_quit;
    int m_health = 0;
    int m_shots = 0;
    std::vector<Vec2> m_checkpoints;
    std::optional<double> m_deathTime;
};

}  // namespace

std::string LevelReport::ToJson() const {
    const nlohmann::ordered_json json{
        {"level", level},   {"name", name},     {"won", won},     {"seconds", std::round(seconds * 10) / 10},
        {"deaths", deaths}, {"damage", damage}, {"coins", coins}, {"weapon", weapon}};
    return json.dump();
}

LevelReport PilotLevel(Session& session) {
    return Pilot(session).Play();
}

}  // namespace stone::playtest
