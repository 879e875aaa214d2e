#include "support/game_test.h"

#include <cstdlib>
#include <sstream>

#include "app/screen_size.h"
#include "engine/ui/rect_transform.h"
#include "playtest/script.h"

namespace stone {
namespace {

/// In pixels: 16:9, two densities of 4:3, a long phone and a tablet.
constexpr Vec2 kScreens[] = {{1920, 1080}, {800, 600}, {1024, 768}, {2400, 1080}, {2732, 2048}};

}  // namespace

std::string GameTest::Play(const std::string& script) {
    std::ostringstream output;
    playtest::RunScript(m_session, script, "script", output);
    return output.str();
}

void GameTest::ForEachScreen(const std::function<void()>& check) {
    for (const Vec2 screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        m_session.Machine().screenSize = screen;
        Play("wait 0.1");
        check();
    }
}

Rect GameTest::Box(std::string_view path) const {
    const Object* object = m_session.Find(path);
    if (!object) throw playtest::Failure("nothing at " + std::string(path));
    return object->Require<RectTransform>().SceneBounds();
}

playtest::SessionOptions GameTest::OptionsFromEnvironment() {
    playtest::SessionOptions options;
    if (const char* folder = std::getenv("STONE_SHOTS")) options.shotsFolder = folder;
    if (const char* size = std::getenv("STONE_SIZE")) options.size = ParseScreenSize(size).value();
    return options;
}

}  // namespace stone
