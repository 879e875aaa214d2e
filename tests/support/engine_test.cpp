/*
 * Runs a whole game inside each test: a launch with mounted assets, objects built from YAML or
 * templates, and a clock that these helpers advance frame by frame. Warnings and errors from the
 * log are collected along the way, and errors still held at the end fail the test.
 */
#include "support/engine_test.h"

#include "core/game_asset_manager.h"
#include "core/main_controller.h"
#include "core/system_controller.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "packer/build.h"
#include "services/tracking_manager.h"

namespace stone {

EngineTest::EngineTest() {
    log::SetSink([this](log::Level level, std::string_view line) {
        if (level != log::Level::Info) (level == log::Level::Error ? m_errors : m_warnings).emplace_back(line);
    });
    Relaunch();
}

EngineTest::~EngineTest() {
    // The game goes first, so errors it logs while closing are still collected; then the sink,
    // which points into this object, is taken away.
    m_game.reset();
    log::SetSink(nullptr);
    for (const std::string& error : m_errors) ADD_FAILURE() << "in the engine log: " << error;
}

void EngineTest::Relaunch(std::uint64_t seed) {
    // Without this the new game would be constructed while the old one still lived, since the
    // assignment frees the old one only afterwards.
    m_game.reset();
    m_game = std::make_unique<Game>(DefaultAssetFolder(), seed);
    Assets::Get().MountLibraryFile();
}

void EngineTest::StartServices() {
    Spawn("game-services");
    MainController::LoadConfig(Assets::Get().Find<TextAsset>("store")->text,
                               Assets::Get().Find<TextAsset>("pet")->text);
    TrackingManager::m_api();
    SystemController::InitBundle();
    SystemController::InitFirebase();
    SystemController::InitAds();
    RunFor(0.1f);
}

void EngineTest::Define(const std::string& kind, const std::string& yaml) {
    Data library;
    for (const auto& [name, entry] : library.Set(kind, packer::ParseYaml(yaml, "test")).Entries()) {
        // Mounting does not replace an entry, so a second definition would otherwise go unused
        // without a word.
        EXPECT_FALSE(Assets::Get().FindData(kind, name)) << "'" << name << "' is defined already, and that one holds";
    }
    Assets::Get().Mount(std::move(library));
}

Object& EngineTest::Build(const std::string& yaml, Object* parent) {
    // A new name each time (built-1, built-2), as an entry already mounted would win over a second
    // of the same name.
    const std::string name = fmt::format("built-{}", ++m_built);
    Data library;
    library.Set("templates", {}).Set(name, packer::ParseYaml(yaml, "test"));
    Assets::Get().Mount(std::move(library));
    return Clone(*Assets::Get().FindTemplate(name), parent);
}

Object& EngineTest::Spawn(const std::string& name, Vec2 position, Object* parent) {
    Object* source = Assets::Get().FindTemplate(name);
    if (!source) throw AssetError(fmt::format("there is no template '{}'", name));
    return Clone(*source, parent, position);
}

void EngineTest::Frame(float seconds) {
    m_clock.Advance(std::chrono::duration<double>(seconds));
    m_game->Frame(seconds, false);
}

void EngineTest::RunFor(float seconds) {
    // Rounded to whole frames: less than half a step runs none.
    for (long frames = std::lround(seconds / Time::kStep); frames > 0; --frames) Frame();
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Asked before each frame and once more at the end, so the condition should have no side
    // effects; if it holds at the start, no frame runs.
    for (long frames = std::lround(seconds / Time::kStep); frames > 0 && !condition(); --frames) Frame();
    return condition();
}

void PrintTo(const Vec2& vector, std::ostream* stream) {
    *stream << fmt::format("({}, {})", vector.x, vector.y);
}

testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance) {
    return testing::AssertionResult(Distance(actual, expected) <= tolerance)
           << testing::PrintToString(actual) << " against " << testing::PrintToString(expected);
}

}  // namespace stone
