/*
 * Follows the game from launch to its first scene and checks the services that start on the way:
 * archives, pictures, remote values, adverts, store data and saving. Boot runs a full launch,
 * while other tests start the services directly and wait for results that arrive over several
 * frames. Tests that damage files work on a temporary copy of the assets. Where a game uses such a
 * copy or a local object, it is shut down before that goes away.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "core/config/config_loader.h"
#include "core/game_asset_manager.h"
#include "core/game_constant.h"
#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "core/system_controller.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "level/level_config.h"
#include "support/engine_test.h"

namespace stone {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class StartUp : public EngineTest {
protected:
    /// Gives the scene that start-up hands over to.
    std::string Boot() {
        // Restarting keeps the settings, so a second Boot in one test sees what the first one
        // stored.
        Relaunch();
        m_game->Launch();
        EXPECT_EQ(World::Get().SceneName(), "Loading");
        EXPECT_TRUE(RunUntil([] { return World::Get().SceneName() != "Loading"; }));
        return World::Get().SceneName();
    }

    // Starts at size 1, so a picture that sets the image to its own size is noticeable.
    Image& NewImage() { return Build("{RectTransform: {size: 1}, Image: {}}").Require<Image>(); }
};

TEST_F(StartUp, TheFirstSceneFollowsTheRemoteValueOfTheLaunchBefore) {
    m_services.remoteConfig.overrides = {{"FORCE_PLAY_BEGIN", "false"}};
    // The remote "false" is fetched during this launch, too late to choose its first scene. It
    // takes effect at the second launch, which ends in Main.
    EXPECT_EQ(Boot(), "Level");
    EXPECT_FALSE(RemoteConfig::forcePlayBegin);
    EXPECT_EQ(Boot(), "Main");
}

TEST_F(StartUp, AdvertsStartOnceFiveScaledSecondsAfterTheHandOver) {
    Trackable listener;
    int starts = 0;
    SystemController::initAdsEvent.Add(&listener, [&] { ++starts; });
    m_settings.SetInt("FORCE_PLAY_BEGIN", 0);
    Boot();
    // The two waits of 4.9 s and 0.2 s bracket the five seconds. The later 6 s in a reopened scene
    // are long enough for a second start to show itself.
    RunFor(4.9f);
    EXPECT_EQ(starts, 0);
    RunFor(0.2f);
    EXPECT_EQ(starts, 1);
    World::Get().ChangeScene("Main");
    RunFor(6);
    EXPECT_EQ(starts, 1);
}

TEST_F(StartUp, AScreenThatOpensFirstIsSentToStartUp) {
    // Nothing has been launched here. Asking for the configuration too early is itself what sends
    // the world to Loading.
    EXPECT_FALSE(MainController::ConfigLoaded());
    Frame();
    EXPECT_EQ(World::Get().SceneName(), "Loading");
    EXPECT_TRUE(MainController::ConfigLoaded());
}

TEST_F(StartUp, AMissingOrDamagedArchiveEndsTheGameAndIsNamed) {
    // The process number keeps test processes that run at the same time out of each other's
    // folders.
    const fs::path folder = fs::temp_directory_path() / fmt::format("stone-archives-{}", getpid());
    fs::copy(DefaultAssetFolder(), folder, fs::copy_options::recursive);
    m_game.reset();
    const struct {
        const char* content;  ///< None for a missing file
        const char* reason;
    } archives[] = {{nullptr, "missing"}, {"rubble", "not an archive"}, {"", "is empty"}};
    for (const auto& [content, reason] : archives) {
        fs::remove(folder / "bundles/levels");
        // A null content leaves the file removed, whereas an empty string still creates a file of
        // zero bytes. That makes "missing" and "is empty" separate cases.
        if (content) std::ofstream(folder / "bundles/levels") << content;
        // A new application for each round, since the previous one is already quitting. The game
        // is destroyed at the end of the round, before this object.
        Application application;
        m_game = std::make_unique<Game>(folder, 1);
        m_game->Launch();
        EXPECT_TRUE(RunUntil([&] { return application.IsQuitting(); })) << reason;
        EXPECT_THAT(application.Failure(), testing::AllOf(HasSubstr("bundles/levels"), HasSubstr(reason)));
        m_game.reset();
    }
    fs::remove_all(folder);
}

TEST_F(StartUp, ADamagedPictureIsReportedAndAMissingOneIsNot) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("stone-pictures-{}", getpid());
    fs::copy(DefaultAssetFolder(), folder, fs::copy_options::recursive);
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // game opens the folder.
    std::ofstream(folder / "weapons/weapon-3.png", std::ios::binary) << "rubble";
    m_game = std::make_unique<Game>(folder, 1);
    Assets::Get().MountLibraryFile();
    StartServices();

    Image& damaged = NewImage();
    Image& missing = NewImage();
    GameAssetManager::api->GetWeapon(3, &damaged, true);
    // No avatar has this number. The exact match on one warning below proves that its absence was
    // not reported.
    GameAssetManager::api->GetAvatar(999, &missing, true);
    RunFor(0.5f);
    EXPECT_FALSE(damaged.sprite);
    EXPECT_FALSE(missing.sprite);
    EXPECT_THAT(m_warnings, ElementsAre(HasSubstr("weapons/weapon-3.png is damaged")));
    // The game reads from the folder, so it goes first.
    m_game.reset();
    fs::remove_all(folder);
}

TEST_F(StartUp, ALoadWaitsForItsArchiveAndForAReleaseGivenAfterItBegan) {
    Define("scenes", "Main: {}");
    Spawn("game-services");
    Trackable listener;
    std::vector<SceneState> ready;
    GameAssetManager::completeEvent.Add(&listener, [&](SceneState state) { ready.push_back(state); });
    RemoteConfig::forcePlayBegin = false;

    // This release comes before the load has begun and must not count: the load later reports
    // itself ready, yet Main does not open.
    GameAssetManager::api->ActiveScene();
    GameAssetManager::api->LoadScene(SceneState::Home);
    RunFor(0.2f);
    EXPECT_TRUE(ready.empty());
    // Only now does the archive become available, and the waiting load can finish.
    SystemController::InitBundle();
    RunFor(0.2f);
    EXPECT_THAT(ready, ElementsAre(SceneState::Home));
    EXPECT_NE(World::Get().SceneName(), "Main");

    GameAssetManager::api->LoadScene(SceneState::Home);
    // Given after the second load began, the release lets it change the scene once it is ready.
    GameAssetManager::api->ActiveScene();
    RunFor(0.1f);
    EXPECT_EQ(ready.size(), 2U);
    EXPECT_EQ(World::Get().SceneName(), "Main");
}

TEST_F(StartUp, PicturesArriveLaterAreCachedAndNeverReplaceALaterChoice) {
    StartServices();
    GameAssetManager& assets = *GameAssetManager::api;
    Image& image = NewImage();
    Image& doomed = NewImage();
    assets.GetAvatar(31, &image, true);
    assets.GetWeapon(3, &doomed, true);
    // Its picture is still being loaded. The load must cope with the lost target and still put the
    // picture in the cache.
    DestroyNow(doomed);
    ASSERT_TRUE(RunUntil([&] { return image.sprite != nullptr; }));
    EXPECT_EQ(image.Get<RectTransform>()->Size(), image.sprite->Size());

    // This avatar is not loaded yet, while weapon 3 is cached from the destroyed image's request
    // and appears at once. When the avatar arrives it must not replace the later choice.
    assets.GetAvatar(2, &image, false);
    assets.GetWeapon(3, &image, false);
    EXPECT_THAT(image.sprite->name, HasSubstr("weapon-3"));
    RunFor(0.1f);
    // A picture that does not exist leaves the present one in place.
    assets.GetAvatar(999, &image, false);
    RunFor(0.1f);
    EXPECT_THAT(image.sprite->name, HasSubstr("weapon-3"));
}

TEST_F(StartUp, TheStoreShowsEveryWeaponAsItIsAndEverythingHasItsPicture) {
    StartServices();
    const StoreConfig& store = MainModel::storeConfig;
    const WeaponConfigObject& weapons = *ConfigLoader::instance->weapons;
    for (const WeaponInfo& weapon : weapons.weapons) {
        SCOPED_TRACE(weapon.name);
        const CoinWeaponConfig* item = store.GetWeapon(weapon.id);
        ASSERT_TRUE(item);
        EXPECT_TRUE(weapons.GetWeaponPrefab(weapon.id));
        EXPECT_EQ(item->name, weapon.name);
        // The store shows the damage of a whole shot: a weapon with 5 damage and 3 rays must be
        // listed with 15.
        EXPECT_EQ(item->damage, weapon.damage * weapon.rays);
        EXPECT_TRUE(Assets::Get().ReadFile(fmt::format("weapons/weapon-{}.png", weapon.id)));
    }
    // Each weapon was found in the store above; equal counts also rule out store entries without a
    // weapon.
    EXPECT_EQ(store.coin_weapons.size(), weapons.weapons.size());
    for (const int id : GameConstant::BONUS_WEAPON_GACHA) EXPECT_TRUE(weapons.GetWeapon(id)) << id;
    for (const int id : store.premium_weapons_id) EXPECT_TRUE(weapons.GetWeapon(id)) << id;

    const auto checkSkins = [](const auto& items) {
        for (const auto& item : items) {
            EXPECT_TRUE(Assets::Get().ReadFile(fmt::format("avatars/avatar-{}.png", item.skin))) << item.skin;
            EXPECT_EQ(item.coin_ads, GameConstant::BONUS_COIN_ADS);
        }
    };
    checkSkins(store.premium_skins);
    checkSkins(store.coin_skins);
    checkSkins(store.rescue_skins);
}

TEST_F(StartUp, RemoteValuesReplaceTheDefaultsUnlessTheyAreOfTheWrongKind) {
    m_services.remoteConfig.overrides = {
        {"CHEST_REWARD", "250"},
        {"NOT_BACK_TO_MAIN", "4"},
        {"SHOW_NO_INTERNET", "False"},
        {"KEY_SHOW_AUTO", "perhaps"},
        {"TIME_TRY_WEAPON", "1.5"},
        {"SHOW_SPECIAL_SHOP", "3, 4,"},
        {"LEVEL_TEST_LIST", "LEVEL_TEST_12,LEVEL_TEST_2,LEVEL_TEST_12,LEVEL_TEST_9"},
        {"LEVEL_TEST_12", "trial"},
        {"LEVEL_TEST_2", "  "},
        {"LEVEL_SHOW_POPUP_NEW_WEAPON", R"({"weapons": [{"level": 7, "skin": 12}, {"level": 7, "skin": 3}]})"},
    };
    StartServices();
    EXPECT_EQ(RemoteConfig::chestReward, 250);
    EXPECT_EQ(RemoteConfig::levelBackToMain, 4);
    EXPECT_FALSE(RemoteConfig::showNoInternet);
    // The list is split at commas and nothing else: the space before 4 stays, and the trailing
    // comma yields an empty last entry.
    EXPECT_THAT(RemoteConfig::levelsSpecialShop, ElementsAre("3", " 4", ""));
    // Of the four names in the list, the repeated 12 counts once, 2 is dropped for its blank value
    // and 9 for having none. The key is what follows the common prefix.
    EXPECT_THAT(RemoteConfig::testLevels, ElementsAre(Pair("12", "trial")));
    // Both entries are for level 7, and the first one is kept.
    EXPECT_THAT(RemoteConfig::unlockWeapons, ElementsAre(Pair(7, 12)));
    EXPECT_EQ(RemoteConfig::timeDelayNothanks, 2);
    EXPECT_EQ(RemoteConfig::timeTryWeaponChallengeMax, 60);
    // "perhaps" is no truth value and "1.5" no whole number, so both settings keep their defaults
    // and each logs a warning. The warnings must come in this order, which is not that of the
    // table above.
    EXPECT_TRUE(RemoteConfig::showAutoBtn);
    EXPECT_EQ(RemoteConfig::timeTryWeaponMax, 90);
    EXPECT_THAT(m_warnings, ElementsAre(HasSubstr("TIME_TRY_WEAPON"), HasSubstr("KEY_SHOW_AUTO")));
}

TEST_F(StartUp, ARemoteLevelOrderReplacesTheListUnlessItIsBlank) {
    m_services.remoteConfig.overrides = {{"MAP_SORT_ORDER", "b,a"}};
    StartServices();
    EXPECT_THAT(LevelConfig::instance->levels, ElementsAre("b", "a"));

    m_services.remoteConfig.overrides = {{"MAP_SORT_ORDER", "  "}};
    Relaunch();
    StartServices();
    // The blank order falls back to the list in the template, which also shows that the "b,a" of
    // the earlier run did not stick.
    EXPECT_EQ(LevelConfig::instance->levels,
              Assets::Get().FindTemplate("game-services")->GetInChildren<LevelConfig>()->levels);
}

TEST_F(StartUp, ANoticeShowsForAsLongAsProgressIsNotSaved) {
    // Reports a failed write while `full` is set, so a test can fill and empty the disk between
    // frames.
    struct FullDisk : Settings {
        bool Write(const Changes& /*changes*/) override { return !full; }
        bool full = false;
    } disk;
    StartServices();
    const auto roots = World::Get().Roots();
    const auto warning = std::ranges::find(roots, "save-warning", &Object::Name);
    ASSERT_NE(warning, roots.end());
    for (const bool full : {false, true, false}) {
        disk.full = full;
        // Changes a stored value, so that there is something to write in each round. The last
        // round checks that the notice goes away once writing works again.
        MainController::UpdateCoin(1);
        Frame();
        EXPECT_EQ(Interface::IsShown((*warning)->Child("unsaved/plate")), full);
    }
    // The settings object is local and dies before the fixture, so the game that still uses it has
    // to end here.
    m_game.reset();
}

TEST_F(StartUp, ScramblingUsesTheUpperCaseDigestOfTheIdentifier) {
    // Zero bytes come out as the key itself, which makes it readable: the 32 upper-case hex digits
    // of the MD5 of "abc". The two bytes beyond them, "90", show the key starting over. A second
    // pass restores the input.
    Bytes bytes(34);
    GameUtils::Scramble(bytes, "abc");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "900150983CD24FB0D6963F7D28E17F7290");
    GameUtils::Scramble(bytes, "abc");
    EXPECT_EQ(bytes, Bytes(34));
}

TEST_F(StartUp, CoinsAreGroupedAsTheLanguageWritesThem) {
    // The language changes the separator, but not for each one: German still gets the comma,
    // Vietnamese the dot. The sign is not counted as a digit, so -123456 has no separator after
    // the minus.
    const struct {
        const char* language;
        std::int64_t coins;
        const char* text;
    } cases[] = {{"en", 0, "0"},
                 {"en", -999, "-999"},
                 {"de", 1500, "1,500"},
                 {"en", -123456, "-123,456"},
                 {"vi", 1234567, "1.234.567"}};
    for (const auto& [language, coins, text] : cases) {
        m_application.language = language;
        EXPECT_EQ(GameUtils::CoinToString(coins), text);
    }
}

}  // namespace

}  // namespace stone
