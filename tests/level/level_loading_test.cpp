/*
 * Checks which level is placed for the stored progress, and what progress is stored when a level
 * ends. The fixture swaps in a short list of levels and a few tiny templates, and LoadAfter then
 * goes through a whole load with a new LevelManager. The list, the remote replacements and the
 * progress are static state that a test sets before each load, so their order matters.
 */
#include <gmock/gmock.h>

#include "core/remote_config.h"
#include "engine/assets/assets.h"
#include "level/level_config.h"
#include "support/level_test.h"

namespace stone {
namespace {

class LevelLoading : public LevelTest {
protected:
    // Ten entries with bosses at places 3 and 8, one of them in capitals. Most have no template,
    // which lets a test ask for a level that cannot be placed.
    LevelLoading() {
        Define("templates", "{level-a: {}, level-b: {children: {one: {tag: star}, two: {tag: star}}}, level-new: {}}");
        Config().UpdateSortDefault({"a", "b", "c", "x-boss1", "d", "e", "f", "g", "BOSS2", "h"});
    }

    static LevelConfig& Config() { return *LevelConfig::instance; }

    /// The name of the template that was placed.
    std::string LoadAfter(int finishedLevel) {
        // Storing a finished level makes the one after it the next to play, so -1 asks for level
        // 0.
        MainModel::SaveMapLevel(finishedLevel);
        // The old manager goes first, so that two never answer the same load. Its quit listener is
        // tied to it, hence a new one is added each time, and before Init, so that a quit raised
        // during the load is heard.
        DestroyNow(m_manager);
        m_manager = Build("LevelManager: {}");
        GameController::quitEvent.Add(m_manager.Get(), [this](QuitGameReason reason) { m_quit = reason; });
        GameController::Init();
        Frame();
        // Empty if the load placed nothing, or more than one thing.
        return m_manager->ChildCount() == 1 ? m_manager->ChildAt(0).Name() : "";
    }

    Ref<Object> m_manager;
};

TEST_F(LevelLoading, TheListRepeatsAndSkipsItsFirstEntryFromTheSecondRepeatOn) {
    // Levels 0 to 9 and 10 to 19 use the full list of ten. After that a round has only the nine
    // entries from 1 to 9: 20 to 28, then 29 to 37, so 38 is at 1 again.
    for (const auto& [level, place] :
         std::map<int, int>{{9, 9}, {10, 0}, {19, 9}, {20, 1}, {28, 9}, {29, 1}, {38, 1}}) {
        EXPECT_EQ(Config().GetRealLevelIndex(level), place) << level;
    }
    Config().UpdateSortDefault({"only"});
    Config().UpdateSortDefault({});
    EXPECT_EQ(Config().GetLevelName(Config().GetRealLevelIndex(5)), "4");
}

TEST_F(LevelLoading, AStoredLevelFarPastTheListIsHeldToOneThatItNamesWithABossAhead) {
    // Read from the packed template, since the live configuration already holds the fixture's
    // list.
    const std::vector<std::string>& shipped =
        Assets::Get().FindTemplate("game-services")->GetInChildren<LevelConfig>()->levels;
    for (const std::vector<std::string>& levels : {std::vector<std::string>{"boss"}, {"a", "boss"}, shipped}) {
        Config().UpdateSortDefault(levels);
        MainModel::SaveMapLevel(40'000);
        EXPECT_LT(Config().GetRealLevelIndex(MainModel::mapLevel), std::ssize(levels)) << levels.size();
        EXPECT_THAT(Config().GetNextBossName(), testing::Not(testing::IsEmpty())) << levels.size();
    }
}

TEST_F(LevelLoading, FindsTheBossesAroundALevel) {
    struct Case {
        int level;
        int last;
        int next;
        const char* name;
    };
    // Bosses stand at 3 and 8, and in the next round at 13. The last boss level is the one after
    // the latest boss passed, or 0 before the first: 4 gives 4, and 13 still gives 9. A boss level
    // counts as its own next boss. The entry in capitals is found as a boss but yields an empty
    // name.
    for (const Case& test : {Case{0, 0, 3, "boss1"}, Case{3, 0, 3, "boss1"}, Case{4, 4, 8, ""}, Case{9, 9, 13, "boss1"},
                             Case{13, 9, 13, "boss1"}}) {
        SCOPED_TRACE(test.level);
        MainModel::SaveMapLevel(test.level - 1);
        EXPECT_EQ(Config().GetLastBossLevel(), test.last);
        EXPECT_EQ(Config().GetNextBossLevel(), test.next);
        EXPECT_EQ(Config().GetNextBossName(), test.name);
    }
}

TEST_F(LevelLoading, PlacesTheNextLevelOrItsRemoteReplacementOrTheShippedOne) {
    RemoteConfig::testLevels = {{"a", "new"}, {"b", "missing"}};
    EXPECT_EQ(LoadAfter(-1), "level-new");
    // The replacement for b has no template, so b itself is placed. This leaves no warning, as the
    // check at the end allows just the one about c.
    EXPECT_EQ(LoadAfter(0), "level-b");
    EXPECT_EQ(MainModel::mapLevelName, "b");
    // The two objects tagged as stars in the template of b.
    EXPECT_EQ(MainModel::remainPoint, 2);
    EXPECT_FALSE(m_quit);

    // A remote order that names a level this version lacks gives way to the one the game came with.
    const std::string shipped = Assets::Get().FindTemplate("game-services")->GetInChildren<LevelConfig>()->levels.at(2);
    EXPECT_EQ(LoadAfter(1), "level-" + shipped);
    EXPECT_FALSE(m_quit);
    EXPECT_THAT(m_warnings, testing::ElementsAre(testing::HasSubstr("'c'")));
}

TEST_F(LevelLoading, TheDoorAndTheCageBothStoreTheProgress) {
    LoadAfter(-1);
    GameController::Finish({}, {});
    EXPECT_EQ(MainModel::GetMapLevel(), 1);
    LoadAfter(10);
    GameController::Rescue();
    EXPECT_EQ(MainModel::GetMapLevel(), 12);

    Config().loadFromCache = false;
    // Level 5 is stored, yet with this switch off the first entry is placed. Ending it leaves the
    // progress at 5 and does not pull it back to the start.
    EXPECT_EQ(LoadAfter(4), "level-a");
    GameController::Rescue();
    EXPECT_EQ(MainModel::GetMapLevel(), 5);
}

TEST_F(LevelLoading, EachChallengeWinRaisesTheDifficultyUpToHard) {
    Define("config", R"(
two-maps:
  challengeLevel:
    - level: "1"
      avatarBoss: icon/skull
      levelInfo: [{name: first, challengeType: Easy}, {name: hard, challengeType: Hard}]
)");
    Build("ConfigLoader: {weapons: weapons, challenges: two-maps}");
    MainModel::modePlaying = ModeType::Challenge;
    MainModel::challengeLevel = 1;
    std::vector<std::string> maps;
    for (int run = 0; run < 4; ++run) {
        LoadAfter(-1);
        maps.push_back(MainModel::mapLevelChallengeName);
        GameController::Finish({}, {});
        // The stored difficulty after the four wins is 0, 1, 2 and 2. The map list has no entry
        // between Easy and Hard, so the second run gets the easy map again.
        EXPECT_EQ(MainModel::GetStatsChallengeLevel(1), std::pair(true, std::min(run, 2)));
    }
    EXPECT_EQ(maps, (std::vector<std::string>{"first", "first", "hard", "hard"}));

    MainModel::challengeLevel = 999;
    // Cleared so that the reason checked below can only come from the load of a challenge that
    // does not exist.
    m_quit.reset();
    LoadAfter(-1);
    EXPECT_EQ(m_quit, QuitGameReason::Back);
}

}  // namespace
}  // namespace stone
