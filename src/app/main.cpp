/*
 * Turns the command line into a window size, a data folder and two switches, then plays until the
 * application quits. `Main` checks the options before `Play` creates a folder or a window, so a
 * bad option leaves nothing behind. Failures end as one line on the error stream and a non-zero
 * exit status: 2 for a bad option, 1 for the rest.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/screen_size.h"
#include "engine/base/application.h"
#include "platform/data_folder.h"
#include "platform/frame_pacer.h"
#include "platform/log_file.h"
#include "platform/sdl_audio_device.h"
#include "platform/services/local_services.h"
#include "platform/sqlite_settings.h"
#include "platform/system_clock.h"
#include "platform/window.h"

namespace stone {
namespace {

constexpr int kFailed = 1;
constexpr int kBadOption = 2;

int Complain(std::string_view line, int status) {
    fmt::print(stderr, "stone-realm: {}\n", line);
    return status;
}

// The order of the locals matters: they are destroyed in reverse, so the game goes first, while
// services, audio, settings, window and application still exist.
int Play(const std::filesystem::path& dataFolder, const WindowOptions& windowOptions, bool developer) {
    // A folder that cannot be made is reported by the settings store, and the game runs on.
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);

    Application application;
    application.realTime = true;
    application.developer = developer;
    // The window says in the log how it fits the screen.
    const LogFile logFile(dataFolder / "game.log");
    Window window(windowOptions);
    const SystemClock clock;
    SqliteSettings settings(dataFolder / "save.db");
    const auto audio = OpenAudioDevice();
    LocalServices services(dataFolder);

    Game game(DefaultAssetFolder(), std::random_device()());
    game.Launch();
    // Quitting is tested between frames, so the frame that asks for it is still completed.
    for (FramePacer pacer; !application.IsQuitting();) {
        const float seconds = pacer.Wait();
        window.PumpEvents();
        game.Frame(seconds);
    }
    // A failure recorded in the application ends the loop without an exception and becomes the
    // exit status here.
    return application.Failure().empty() ? 0 : Complain(application.Failure(), kFailed);
}

int Main(int argc, char** argv) {
    std::string dataFolder;
    std::string size = "1280x720";
    WindowOptions window{.title = "Stone Realm"};
    bool developer = false;

    CLI::App options("Stone Realm, an action platformer", "stone-realm");
    options.add_option("--data-dir", dataFolder, "Folder of the save and the log")->type_name("DIR");
    options.add_option("--size", size, "Size of the window")->type_name("WxH");
    options.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    options.add_flag("--developer", developer, "Open the shortcuts for developers");
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // `CLI::Success` derives from `ParseError`, so it has to be caught first; otherwise
        // `--help` would count as a bad option.
        return options.exit(request);
    } catch (const CLI::ParseError& error) {
        return Complain(error.what(), kBadOption);
    }

    const std::optional<Vec2> parsedSize = ParseScreenSize(size);
    if (!parsedSize) return Complain(fmt::format("--size: {}", kScreenSizeRule), kBadOption);
    window.size = *parsedSize;
    // An empty `--data-dir` counts as none given.
    return Play(dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(dataFolder), window, developer);
}

}  // namespace
}  // namespace stone

int main(int argc, char** argv) {
    try {
        return stone::Main(argc, argv);
    } catch (const std::exception& error) {
        return stone::Complain(error.what(), stone::kFailed);
    }
}
