/*
 * Plays challenge runs from the inside: waves and their gates, the draw of boosters and weapons,
 * revivals, and the end of a run. The first fixture replaces the level's content with a small
 * arena, the second uses the level as it ships to test ports, and the third has a single wave
 * beside its exit. Much of it turns on the time scale, which the slow motion, the pause, the draw
 * and the revival offer all change, so the tests check that it returns to 1.
 */
#include "challenge/challenge_controller.h"
#include "core/config/config_loader.h"
#include "core/main_model.h"
#include "core/scene_transition.h"
#include "enemies/object_base.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/game_controller.h"
#include "level/hero/player.h"
#include "playtest/level_setup.h"
#include "support/challenge_arena.h"
#include "support/game_test.h"

namespace stone {
namespace {

/// Three waves of dummies out of the hero's reach, and two stones to its right.
constexpr const char* kArena = R"(
stone: {extends: draw-stone, position: [4, 0], ObjectGachaBooster: {m_boosterType1: DamageUp, m_boosterType2: Heal20}}
unarmed: {extends: draw-stone, position: [-4, 0], ObjectGachaBooster: {m_idWeapons: [], m_boosterType1: Heal50, m_boosterType2: Heal20}}
first: {WaveChallenge: {m_wave: 1, m_keyExit: gate}, children: {a: {extends: test-member}, b: {extends: test-member}}}
second: {WaveChallenge: {m_wave: 2, m_keyExit: far-gate}, children: {c: {extends: test-member}}}
last: {WaveChallenge: {m_wave: 3, m_isEndWave: true, m_keyDoorHome: home}, children: {d: {extends: test-member}}}
)";

class ChallengeRun : public GameTest {
protected:
    ChallengeRun() {
        playtest::LaunchIntoChallenge(m_session, 0, 0);
        MountChallengeArena(kArena);
        Play("until control\nwait 6");
        // Keys are collected in the order they are raised, so one string shows which doors opened,
        // in what order and how often.
        GameController::triggerEvent.Add(m_session.Find("floor"),
                                         [this](const std::string& key, bool) { m_signals += key + " "; });
    }

    void Kill(std::string_view member) { m_session.Find(member)->Require<ObjectBase>().Hurt(10, false, 0); }
    std::string Text(std::string_view path) const { return m_session.Find(path)->Require<Label>().text; }

    /// The picture of the row that a reel has stopped on, in its selector.
    std::string Landed(const std::string& reel) const {
        // A row counts as landed when the centre of its icon lies inside the selector. If none
        // does, the returned word makes the caller's comparison fail.
        const Rect selector = Box(reel + "/selector");
        for (Object* row : m_session.Find(reel + "/strip")->Children()) {
            const Rect icon = row->Child<RectTransform>("icon").SceneBounds();
            if (row->IsActive() && selector.Contains(icon.Center())) return row->Child<Image>("icon").sprite->name;
        }
        return "nothing";
    }

    void Die() {
        // Damage is ignored while the shield lasts, so a blow struck too early would leave the
        // hero alive and the offer would never show.
        m_session.Until([] { return !MainModel::immortalRevivalChallenge; }, "the shield to end");
        GameController::UpdateHealth(-100);
        Play("until shown revive/button-revive\nwait 0.5");
    }

    std::string m_signals;
};

TEST_F(ChallengeRun, AClearedWaveSlowsTimeAndOpensItsGateEvenWhenItWasNotYetCurrent) {
    Kill("first/a");
    Play("shot wave.png\nwait 0.1");
    // One of the wave's two members is still alive, so nothing may slow down yet.
    EXPECT_EQ(Time::Scale(), 1);
    Kill("first/b");
    Play("wait 1");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);

    // The slow motion ends under the pause, and lifts nothing but itself.
    Play("tap button-pause\nwait 2");
    // The slow motion runs out during this pause. If it then set the scale back to 1, the game
    // would go on behind the popup.
    EXPECT_EQ(Time::Scale(), 0);
    Play("tap pause/button-resume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(m_signals, "gate ");

    // The hero is still in the first wave, so this one is cleared before it becomes current. Its
    // gate must open all the same.
    Kill("second/c");
    Play("wait 2.1");
    Kill("last/d");
    EXPECT_EQ(m_signals, "gate far-gate home ");
    EXPECT_EQ(MainModel::remainPoint, 0);
}

TEST_F(ChallengeRun, TheDrawFreezesPlayStopsOnItsRowsAndPaysOneClaim) {
    Play("press right\nuntil shown draw/content\nrelease right\nwait 3.5\nshot draw.png");
    EXPECT_EQ(Time::Scale(), 0);
    // These are the two boosters set on the stone to the right, at x = 4.
    EXPECT_EQ(Text("draw/first/name"), "Damage Up");
    EXPECT_EQ(Text("draw/second/name"), "Heal 20% HP");

    // The second tap must not claim again: the bonus stays at 30 and does not become 60.
    Play("tap first/button-claim\ntap first/button-claim\nwait 1\nshot boosted.png");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(MainModel::boosterChallenge.damageUp, 30);
    EXPECT_EQ(Text("boosters/damage-up/text"), "+30%");
}

TEST_F(ChallengeRun, TheDrawKeepsItsPrizesInTheirFramesAndClearsTheWaveCounterOnAnyScreen) {
    // The video turns the weapon reel as well, so all three reels have a prize to measure.
    Play("press right\nuntil shown draw/content\nrelease right\nwait 1\ntap weapon/button-claim\nvideo\nwait 4.5");
    ForEachScreen([this] {
        EXPECT_FALSE(Box("draw/content/title").Overlaps(Box("waves")));
        EXPECT_FALSE(Box("draw/content/title").Overlaps(Box("waves/pips")));
        // The selector's rim is about 20 units thick, as drawn.
        const float rim = 20 * m_session.Find("draw/reels")->Scale().x;
        for (const char* reel : {"first", "second", "weapon"}) {
            const Rect frame = Box(std::string(reel) + "/selector");
            const Rect inner{frame.min + Vec2{rim, rim}, frame.max - Vec2{rim, rim}};
            int framed = 0;
            for (Object* row : m_session.Find(std::string(reel) + "/strip")->Children()) {
                const Rect icon = row->Child<RectTransform>("icon").SceneBounds();
                if (!row->IsActive() || !frame.Contains(icon.Center())) continue;
                ++framed;
                EXPECT_TRUE(inner.Encloses(icon)) << reel;
            }
            // Exactly one row must be framed. With none, the check inside the loop would never
            // have run.
            EXPECT_EQ(framed, 1) << reel;
        }
    });
}

TEST_F(ChallengeRun, EachBoosterTakenAloneDoesWhatItsReelAndItsLineSay) {
    const struct {
        BoosterType booster;
        const char* name;
        const char* line;
        int damageUp, healOnKill, health;
    } rows[] = {{BoosterType::DamageUp, "Damage Up", "Damage +30%", 30, 0, 10},
                {BoosterType::HealOnKill, "Repair", "Every kill heals you", 0, 3, 10},
                {BoosterType::Heal20, "Heal 20% HP", "Healed 20%", 0, 0, 30},
                {BoosterType::Heal50, "Heal 50% HP", "Healed 50%", 0, 0, 60},
                {BoosterType::HealFull, "Heal 100% HP", "Healed 100%", 0, 0, 100}};
    const BoosterChallenege& boosters = MainModel::boosterChallenge;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // UpdateHealth takes a change and not a new value, so this sets health to 10 whatever the
        // last row left. Heal20 then gives 10 + 20 = 30, and HealFull stops at 100 instead of 110.
        GameController::UpdateHealth(10 - MainModel::health);
        // Boosters stay in force from row to row, so each row is judged by the difference it
        // makes.
        const float damageUp = boosters.damageUp, healOnKill = boosters.percentHealOnKill;
        // With no weapons and no second booster, the claim can give one prize only, hence the
        // single result line expected below.
        ChallengeController::ActiveGacha(true, {}, row.booster, BoosterType::Unknown);
        Play("wait 3.5");
        EXPECT_EQ(Text("draw/first/name"), row.name);
        // The picture is noted while the reel still shows, to be compared with the one in the
        // result line.
        const std::string shown = Landed("first");

        Play("tap first/button-claim\nwait 0.5");
        const std::vector<Object*> lines = m_session.Find("draw/result")->Children();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->Child<Image>("icon").sprite->name, shown);
        EXPECT_EQ(lines[0]->Child<Label>("text").text, row.line);
        EXPECT_EQ(boosters.damageUp - damageUp, row.damageUp);
        EXPECT_EQ(boosters.percentHealOnKill - healOnKill, row.healOnKill);
        EXPECT_EQ(MainModel::health, row.health);
        Play("wait 4");
    }
}

TEST_F(ChallengeRun, AVideoTurnsTheWeaponReelAndTheWeaponIsLentForAMinute) {
    Play(
        "press right\nuntil shown draw/content\nrelease right\nwait 1\ntap weapon/button-claim\nvideo\nwait 4.5\nshot "
        "weapon.png");
    const std::string shown = Landed("weapon");
    // The weapon's number follows the first dash in the picture's name. If no row had landed, the
    // name would be "nothing", and std::stoi would throw and fail the test.
    const int weapon = std::stoi(shown.substr(shown.find('-') + 1));
    EXPECT_EQ(Text("weapon/name"),
              fmt::format("Power: {}", ConfigLoader::instance->weapons->GetWeapon(weapon)->damage * 10));
    // At 59 seconds the loan still holds. The 2.5 more pass the minute, and the hero is back to
    // weapon 1.
    Play("tap weapon/button-claim\nwait 59");
    EXPECT_EQ(MainModel::currentWeaponChallenge(), weapon);
    Play("wait 2.5");
    EXPECT_EQ(MainModel::currentWeaponChallenge(), 1);
}

TEST_F(ChallengeRun, TakingAllAddsTheHealsAndAReelWithoutWeaponsStaysShut) {
    // Leaves 10 health. The left stone's two heals then add up: 10 + 50 + 20 = 80.
    GameController::UpdateHealth(-90);
    Play(
        "press left\nuntil shown draw/content\nrelease left\nwait 5.6\ntap weapon/button-claim\ntap "
        "button-get-all\nvideo\nwait 1");
    EXPECT_EQ(MainModel::health, 80);
    // The stone's weapon list is empty, so neither the tap on that reel nor taking all may change
    // the weapon.
    EXPECT_EQ(MainModel::currentWeaponChallenge(), 1);
}

TEST_F(ChallengeRun, RevivalsCostMoreEachTimeAndTheSecondBringsABonusDraw) {
    // A level coin counts for five in the price. The first revival costs 200 / 5 = 40 and leaves
    // 79, one short of the 400 / 5 = 80 that the second costs.
    MainModel::levelCoin = 119;
    Die();
    EXPECT_EQ(Text("button-revive-coin/text"), "200");
    Play("shot revive.png\ntap button-revive-coin\nuntil control");
    EXPECT_EQ(MainModel::levelCoin, 79);
    EXPECT_FALSE(m_session.IsShown("draw/content"));

    Die();
    EXPECT_EQ(Text("button-revive-coin/text"), "400");
    Play("tap button-revive-coin\nwait 1");
    // A price that cannot be met leaves the hero dead and the offer open. One more coin makes
    // exactly 80, which is enough.
    EXPECT_EQ(MainModel::health, 0);
    ++MainModel::levelCoin;
    Play("tap button-revive-coin\nuntil shown draw/content\nwait 4.6\ntap weapon/button-claim\nvideo\nuntil control");
    EXPECT_EQ(MainModel::levelCoin, 0);
    EXPECT_NE(MainModel::currentWeaponChallenge(), 1);
}

TEST_F(ChallengeRun, ARevivalShieldsTheHeroForThreeSecondsAndAVideoLeavesOneSpareLife) {
    Die();
    Play("tap button-revive\nvideo\nuntil control\nwait 1");
    // About a second into the three-second shield. The same hit is repeated after it has ended,
    // and only that one counts.
    GameController::UpdateHealth(-30);
    EXPECT_EQ(MainModel::health, 100) << "a hit in the shield";
    Play("wait 2.5");
    GameController::UpdateHealth(-30);
    EXPECT_EQ(MainModel::health, 70) << "a hit after the shield";

    Play("wait 2");  // The flinch from that hit is over.
    GameController::UpdateHealth(-100);
    // The spare life is used without asking, so health is back at 100 and no offer appears.
    m_session.Until([] { return MainModel::health == 100; }, "the spare life to revive the hero");
    EXPECT_FALSE(m_session.IsShown("revive/button-revive"));
    Play("until control");
    Die();  // The spare life is spent: the offer comes back.
}

TEST_F(ChallengeRun, AnOfferThatLapsesFailsTheRun) {
    Die();
    Play("wait 9");
    // The game is still frozen when the offer has run out, and it must not stay so once the home
    // scene is loaded.
    EXPECT_EQ(Time::Scale(), 0);
    Play("until scene Main");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(MainModel::GetStatsChallengeLevel(0).first);
}

/// The first challenge level as it ships, from its first port on.
class ThroughThePort : public GameTest {
protected:
    ThroughThePort() {
        playtest::LaunchIntoChallenge(m_session, 0, 0);
        Play("until control");
        // Puts the hero just left of the port, so that holding right is enough to enter it.
        Player::Find()->Owner().SetPosition(m_session.Find("way-1")->Position() - Vec2{1.5f, 0});
    }
};

TEST_F(ThroughThePort, AHeroWhoRunsOnPastTheStoneWhileTheScreenClearsStillGetsTheDraw) {
    const float stone = m_session.Find("stone-2")->Position().x;
    Play("press right\nwait 2\nrelease right");
    // Makes sure that the case really arises: a hero stopped short of the stone would get the draw
    // in the ordinary way.
    EXPECT_GT(Player::Find()->Position().x, stone + 2) << "the hero has passed it";
    Play("until shown draw/content");
    EXPECT_FALSE(SceneTransition::IsPortMaskShown());
}

// The draw stops time, in which the banner of the wave that the port began would wait half written above the draw.
TEST_F(ThroughThePort, TheNewWaveBannerMakesWayForTheDraw) {
    Play(
        "press right\nuntil shown new-wave\nuntil shown draw/content\nrelease right\nwait 1\nshot draw-after-port.png");
    EXPECT_FALSE(m_session.IsShown("new-wave"));
    Play("tap first/button-claim\nwait 3");
    // The banner must not come back once the draw has let time run again.
    EXPECT_FALSE(m_session.IsShown("new-wave"));
}

/// One wave out of reach, and the door that its end opens under the hero's feet.
constexpr const char* kLastWave = R"(
door: {extends: home-door, position: [1, 0]}
last: {WaveChallenge: {m_wave: 1, m_isEndWave: true}, children: {a: {extends: test-member}}}
)";

class ChallengeWin : public GameTest {
protected:
    ChallengeWin() {
        playtest::LaunchIntoChallenge(m_session, 0, 0);
        MountChallengeArena(kLastWave);
        Play("until control\nwait 1");
    }
};

TEST_F(ChallengeWin, CannotBePausedAwayOnceTheDifficultyIsStored) {
    // Ends the only wave, which opens the door where the hero stands, so the win follows without
    // any input.
    m_session.Find("last/a")->Require<ObjectBase>().Hurt(10, false, 0);
    // Waits for the moment the win is stored. From here a pause could offer a way out of a run
    // that already counts as won.
    m_session.Until([] { return MainModel::GetStatsChallengeLevel(0).first; }, "the goal");
    Play("tap button-pause\nwait 0.3");
    EXPECT_FALSE(m_session.IsShown("pause/content"));
    Play("until scene Main");
    ASSERT_TRUE(MainModel::levelResult);
    EXPECT_TRUE(MainModel::levelResult->isComplete);
}

}  // namespace
}  // namespace stone
