#include "support/game_test.h"

#include <cstdlib>
#include <memory>
#include <sstream>

#include <sqlite3.h>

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

std::string GameTest::Saved(std::string_view key) const {
    // A reader of its own, beside the game's: it sees every completed flush, and nothing that is only in memory.
    sqlite3* opened = nullptr;
    sqlite3_open_v2((m_session.DataFolder() / "save.db").c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> file(opened, sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(file.get(), "SELECT value FROM settings WHERE key = ?", -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> query(prepared, sqlite3_finalize);
    sqlite3_bind_text(query.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(query.get()) != SQLITE_ROW) return "absent";
    return reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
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
