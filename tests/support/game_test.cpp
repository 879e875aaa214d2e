#include "support/game_test.h"

#include <cstdlib>
#include <sstream>

#include "app/screen_size.h"
#include "playtest/script.h"

namespace stone {

std::string GameTest::Play(const std::string& script) {
    std::ostringstream output;
    playtest::RunScript(m_session, script, "script", output);
    return output.str();
}

playtest::SessionOptions GameTest::OptionsFromEnvironment() {
    playtest::SessionOptions options;
    if (const char* folder = std::getenv("STONE_SHOTS")) options.shotsFolder = folder;
    if (const char* size = std::getenv("STONE_SIZE")) options.size = ParseScreenSize(size).value();
    return options;
}

}  // namespace stone
