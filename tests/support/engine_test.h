#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "platform/services/local_services.h"
#include "playtest/virtual_clock.h"

namespace stone {

/// The real engine with every component and the packed library, an empty scene, and no window.
/// An error in the engine log fails the test, unless the test takes it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Starts over with a new engine; the settings and the clock stay.
    void Relaunch(std::uint64_t seed = 1);

    /// What start-up does, without leaving the empty scene: the player is loaded, the archives are open, and sound,
    /// configuration, analytics and adverts work. Takes a few frames.
    void StartServices();

    /// Adds templates, figures or other entries, written as in their source files.
    static void Define(const std::string& kind, const std::string& yaml);
    /// Puts an object tree, written as a template's body, into the scene.
    Object& Build(const std::string& yaml, Object* parent = nullptr);
    /// Clones a template.
    static Object& Spawn(const std::string& name, Vec2 position = {}, Object* parent = nullptr);

    void Frame(float seconds = Time::kStep);
    /// Real seconds, at 60 frames each.
    void RunFor(float seconds);
    /// False when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

    Application m_application;
    Settings m_settings;
    playtest::VirtualClock m_clock;
    LocalServices m_services;
    std::unique_ptr<Game> m_game;
    std::vector<std::string> m_warnings;

private:
    std::vector<std::string> m_errors;
    int m_built = 0;
};

void PrintTo(const Vec2& vector, std::ostream* stream);

/// For `EXPECT_TRUE(IsNear(a, b))`.
testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f);

}  // namespace stone
