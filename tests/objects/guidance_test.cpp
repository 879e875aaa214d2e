/*
 * Plays small levels built from inline object descriptions and checks the cues that guide the
 * player: tutorials, zooms, camera tours, hints, captions and weather. The first test counts cues
 * through listeners on the controller's static events, which have to be added before the hero is
 * moved. The others let time pass or step a frame, or build a zone directly, and then read the
 * resulting objects.
 */
#include "engine/render/particle_system.h"
#include "engine/render/text_renderer.h"
#include "level/level_config.h"
#include "support/level_test.h"

namespace stone {
namespace {

using GuidanceTest = LevelTest;

TEST_F(GuidanceTest, CuesFireOnceButAZoomAtEveryCrossing) {
    Play(kFlatGround, R"(
        tutorial: {extends: tutorial-trigger, position: [20, 0]}
        tracking: {extends: tracking-trigger, position: [20, 0], ObjectTriggerTracking: {m_key: bridge}}
        zoom: {extends: camera-zoom, position: [20, 0], ObjectZoomCamera: {m_ratio: 2}}
        tour: {extends: camera-tour, position: [20, 0], ObjectPreview: {pathForward: [[20, 3], [40, 3]]}})");
    int tutorials = 0;
    std::vector<float> zooms;
    std::vector<Vec2> returnsFrom;
    GameController::showTutorialEvent.Add(&Level(), [&] { ++tutorials; });
    GameController::zoomCameraEvent.Add(&Level(), [&](float ratio, float) { zooms.push_back(ratio); });
    GameController::cameraPreviewEvent.Add(&Level(), [&](const std::vector<Vec2>&, float, const std::vector<Vec2>& back,
                                                         float, float) { returnsFrom.push_back(back.at(0)); });
    // The hero goes in, out and in again. The zoom answers each crossing with 2, 1 and 2, where 1
    // is the ratio on leaving; the second visit must add no tutorial and no tour.
    for (const float x : {20.0f, 10.0f, 20.0f}) {
        Teleport({x, 0});
        RunFor(0.2f);
    }
    EXPECT_EQ(tutorials, 1);
    EXPECT_EQ(zooms, (std::vector<float>{2, 1, 2}));
    // The tour gives no way back, so the return starts at the last forward point, (40, 3).
    EXPECT_EQ(returnsFrom, std::vector{Vec2(40, 3)});
    EXPECT_FALSE(Level().Find("tracking"));
}

TEST_F(GuidanceTest, AHintShowsAfterItsDelayWhileTheHeroIsNear) {
    Play(kFlatGround, "hint: {extends: hint-arrow, position: [6, 2], ObjectHint: {m_time: 2}}");
    EXPECT_FALSE(Named("hint/shown").IsActive());
    RunFor(2.1f);
    EXPECT_TRUE(Named("hint/shown").IsActive());
    Teleport({30, 0});
    RunFor(0.1f);
    EXPECT_FALSE(Named("hint/shown").IsActive());
}

TEST_F(GuidanceTest, TheCaptionNamesTheLevel) {
    Play();
    LevelConfig::instance->levels = {"first", "second", "bonus-1"};
    // Levels index the list from 0: 2 finds "bonus-1", while 3 lies past its end and still gets a
    // number.
    for (const auto& [level, text] : {std::pair{0, "Tutorial"}, {1, "Level 1"}, {2, "Bonus"}, {3, "Level 3"}}) {
        MainModel::mapLevel = level;
        const Object& post = Spawn("level-caption");
        Frame();
        EXPECT_EQ(post.Child<TextRenderer>("caption").text, text);
    }
}

TEST_F(GuidanceTest, WeatherIsBuiltWithTheLevel) {
    Object& zone = Build(
        "{extends: weather-zone, position: [40, 6], ObjectWeather: {m_typeWeather: Lava, m_quantity: 3, m_radius: 2}}");
    const auto systems = zone.GetAllInChildren<ParticleSystem>();
    ASSERT_EQ(systems.size(), 3U);
    EXPECT_EQ(systems[2]->Owner().Name(), "weather-embers");
    // The radius of 2 comes out as 8 on this system.
    EXPECT_EQ(systems[2]->radius, 8);
    EXPECT_TRUE(IsNear(systems[2]->Position(), {52, 6})) << "around the zone, wherever the level puts it";
}

}  // namespace
}  // namespace stone
