#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "playtest/virtual_clock.h"

namespace stone {
class AudioDevice;
class Game;
struct LocalServices;
class Object;
class Window;
}  // namespace stone

namespace stone::playtest {

/// A step that could not be done, or an error in the engine log.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The controls of the hero, as keys.
enum class Action { Left, Right, Up, Down, Jump, Fire };

std::vector<std::pair<std::string_view, Action>> NamesOf(Action);

struct SessionOptions {
    std::uint64_t seed = 1;
    std::filesystem::path dataFolder{};  ///< Without one, the session has a temporary folder.
    Vec2 size{1280, 720};
    std::filesystem::path shotsFolder{};  ///< Without one, nothing is drawn.
    bool drawsEveryFrame = false;         ///< Builds each frame and loads its textures, but rasterises nothing.
    float shotInterval = 0;               ///< Seconds between the pilot's pictures; 0 for none.
    float deathDelay = 0;      ///< The hero is struck dead that many seconds after each new checkpoint; 0 for never.
    bool trace = false;        ///< The pilot tells on the error stream where the hero is, and when it is hurt.
    bool sound = false;        ///< Plays sound on a device that is heard by nobody, so that its work is done and timed.
    bool watchesSave = false;  ///< Tells in each frame's events whether the save was written.
    bool developer = false;    ///< The shortcuts for developers are open, as the game's `--developer` opens them.
};

/// What happened in a frame that might make it long.
struct FrameEvents {
    bool firstSound = false;  ///< A clip was started for the first time.
    bool atlas = false;       ///< An atlas went to the display, as a scene opens.
    bool picture = false;     ///< A picture that is no atlas went to the display.
    bool flush = false;       ///< The save was written, when the session watches it.
};

/// The real game on a virtual clock, played by keys and touches alone. Operations throw a `Failure` that says why.
class Session {
public:
    explicit Session(SessionOptions options = {});
    ~Session();

    const SessionOptions& Options() const { return m_options; }

    // The machine, which outlives launches.
    Settings& Stored() const { return *m_settings; }
    Application& Machine() { return m_application; }
    VirtualClock& Calendar() { return m_clock; }
    /// Those of the running launch.
    LocalServices& Services() const { return *m_services; }
    const std::filesystem::path& DataFolder() const { return m_options.dataFolder; }
    /// What the next launch fetches as remote configuration; `json` is one value.
    void SetRemote(const std::string& key, const std::string& json) const;

    /// Starts the game; a running one quits first.
    void Launch();
    void Quit();

    void Frame();
    /// Raised after each frame.
    Event<> frameEvent;
    /// The processor time that the game took for it.
    double LastFrameMilliseconds() const { return m_lastFrameMilliseconds; }
    const FrameEvents& LastFrameEvents() const { return m_lastEvents; }
    void Wait(float seconds);
    /// `what` completes "gave up waiting for".
    void Until(const std::function<bool()>& condition, std::string_view what, float seconds = kPatience);
    void UntilScene(std::string_view name);
    void UntilControl();
    void UntilShown(std::string_view path);
    void UntilHidden(std::string_view path);
    /// Sits through the rewarded video that has just been asked for.
    void WatchVideo();
    /// Real seconds played, over all launches.
    double Seconds() const { return m_seconds; }

    void Hold(Action action, bool down = true);
    /// A real touch at the object's place on screen; fails when it is hidden or covered.
    void Tap(std::string_view path);
    void Tap(const Object& object);
    void TapAt(Vec2 screenPoint);
    /// A real touch that lands as a tap would, moves that far in canvas units, evenly over that many seconds, and
    /// lifts there.
    void Drag(std::string_view path, Vec2 canvasUnits, float seconds);

    /// A path is the end of an object's path in the scene, where any run of names may be left out: "pause/close" finds
    /// "Level/canvas/pause/content/close". A shown object is preferred. Null when nothing matches.
    Object* Find(std::string_view path) const;
    bool IsShown(std::string_view path) const;
    bool CanTap(std::string_view path) const;
    /// The hero answers to the controls.
    static bool HasControl();

    /// Does nothing without a folder for pictures.
    void Shot(const std::string& fileName);
    static std::vector<std::string> TappablePaths();
    /// One line of JSON: scene, health, hero position, time scale, the sounds started since the last time, and stored
    /// settings.
    std::string State();

private:
    static constexpr float kPatience = 30;

    void CheckLog();
    void RequireLaunch() const;
    const Object& Require(std::string_view path) const;
    static Vec2 TapPointOf(const Object& object);

    SessionOptions m_options;
    bool m_ownsDataFolder = false;
    std::vector<std::string> m_errors;
    log::Sink m_outerSink;
    double m_seconds = 0;
    double m_lastFrameMilliseconds = 0;
    FrameEvents m_events;  ///< Of the frame that is being played
    FrameEvents m_lastEvents;
    std::filesystem::file_time_type m_lastWrite{};
    std::vector<std::string> m_soundsStarted;  ///< Clip names, in order

    Application m_application;
    VirtualClock m_clock;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<AudioDevice> m_audio;
    std::unique_ptr<LocalServices> m_services;
    std::unique_ptr<Game> m_game;
};

}  // namespace stone::playtest
