/*
 * Runs the game without a visible window and drives it in fixed steps of time, through touches and
 * keys. `Launch` builds the store, the services and the game; after that all progress goes through
 * `Frame`, which the waits, taps and drags call in turn. Windows and sound report into `m_events`,
 * which `Frame` hands over as `m_lastEvents` when the step is done. Errors from the log gather in
 * `m_errors` and are thrown as a `Failure` at the end of a frame or on quitting. Objects are named
 * by paths, which `Find` resolves.
 */
#include "playtest/session.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "core/main_model.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/stage.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/modal_clip.h"
#include "level/hero/input_controller.h"
#include "level/hero/player.h"
#include "platform/sdl_audio_device.h"
#include "platform/services/local_services.h"
#include "platform/sqlite_settings.h"
#include "platform/window.h"

namespace stone::playtest {
namespace {

namespace fs = std::filesystem;

// Must stay in the order of the `Action` values, because `Hold` uses the value as an index.
constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::S};
// The start, moves and end of a touch must carry the same number to count as one touch.
constexpr int kFinger = 1;

class BlindWindow : public Window {
public:
    BlindWindow(const WindowOptions& options, FrameEvents& events) : Window(options), m_events(events) {}

    // A texture without a file sets `picture`; one with a file, or no texture at all, sets
    // `atlas`. The pixels are still loaded as in any window.
    bool Load(const Texture* texture, RunReader pixels) override {
        (texture && texture->File().empty() ? m_events.picture : m_events.atlas) = true;
        return Window::Load(texture, pixels);
    }
    void Show(const DrawFrame& /*frame*/) override { ReturnFreedMemory(); }

private:
    FrameEvents& m_events;
};

/// Hears every clip that the game starts, and passes it on to the machine's sound device when there is one.
class HeardAudio : public AudioDevice {
public:
    HeardAudio(std::unique_ptr<AudioDevice> device, FrameEvents& events, std::vector<std::string>& started)
        : m_device(std::move(device)), m_events(events), m_started(started) {}

    void Prepare(const AudioClip& clip) override {
        if (m_device) m_device->Prepare(clip);
    }
    Voice Start(const AudioClip& clip, bool loop) override {
        // Noted before the check for a device, so the list of sounds is complete on a silent
        // session too.
        m_started.push_back(clip.name);
        // Without a device the voices are numbered here, from 1 up, so that each start still gets
        // its own.
        if (!m_device) return ++m_voices;
        // Set on the first start of each file, told apart by path. The `|=` keeps it set when an
        // already played clip starts later in the same frame.
        m_events.firstSound |= m_played.insert(clip.path).second;
        return m_device->Start(clip, loop);
    }
    void Update(Voice voice, Levels levels) override {
        if (m_device) m_device->Update(voice, levels);
    }
    void Stop(Voice voice) override {
        if (m_device) m_device->Stop(voice);
    }

private:
    std::unique_ptr<AudioDevice> m_device;
    FrameEvents& m_events;
    std::vector<std::string>& m_started;
    std::set<std::string> m_played;
    Voice m_voices = 0;
};

// Counts the processor time of this thread, not the time on the clock, so waiting and other
// programs don't add to the cost of a frame.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

fs::path MakeTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "stone-realm-XXXXXX";
    // `mkdtemp` writes the name that it chose over the X's, which is why the pattern must be a
    // string that can change.
    if (!mkdtemp(pattern.data())) throw Failure("cannot make a temporary folder");
    return pattern;
}

// The last name must be the object's own, and the names before it must occur among its ancestors
// in that order, with gaps allowed: "Panel/Close" finds a `Close` at any depth below a `Panel`.
// Without a slash, `slash + 1` wraps round to 0 and the whole path is compared.
bool Matches(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const Object* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (Matches(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

std::vector<std::pair<std::string_view, Action>> NamesOf(Action /*action*/) {
    using enum Action;
    return {{"left", Left}, {"right", Right}, {"up", Up}, {"down", Down}, {"jump", Jump}, {"fire", Fire}};
}

Session::Session(SessionOptions options)
    : m_options(std::move(options)), m_ownsDataFolder(m_options.dataFolder.empty()) {
    // `m_ownsDataFolder` was set while the option was still empty. It must not be worked out again
    // later, since the destructor deletes the folder if it is set.
    if (m_ownsDataFolder) m_options.dataFolder = MakeTemporaryFolder();
    fs::create_directories(DataFolder());
    m_application.screenSize = m_options.size;
    m_application.developer = m_options.developer;
    m_settings = std::make_unique<SqliteSettings>(DataFolder() / "save.db");
    const WindowOptions window{.size = m_options.size, .offscreen = true};
    // There are three cases: a window that takes in textures but shows nothing, an offscreen one
    // for screenshots, or none at all.
    if (m_options.drawsEveryFrame) {
        m_window = std::make_unique<BlindWindow>(window, m_events);
    } else if (!m_options.shotsFolder.empty()) {
        fs::create_directories(m_options.shotsFolder);
        m_window = std::make_unique<Window>(window);
    }
    std::unique_ptr<AudioDevice> device;
    if (m_options.sound) {
        // Has to be set before the device opens. SDL then takes its dummy driver, which plays
        // without sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = OpenAudioDevice();
    }
    m_audio = std::make_unique<HeardAudio>(std::move(device), m_events, m_soundsStarted);
    // Errors are kept for `CheckLog` rather than thrown here, in the middle of whatever the engine
    // was doing.
    m_outerSink = log::SetSink([this](log::Level level, std::string_view line) {
        if (level == log::Level::Error) m_errors.emplace_back(line);
        if (level == log::Level::Warning) fmt::print(stderr, "warning: {}\n", line);
    });
}

// Takes things down in the reverse order of `Launch`, with the log still listening. The game is
// reset directly because `Quit` may throw, and the store is closed before its folder is deleted.
Session::~Session() {
    m_game.reset();
    m_services.reset();
    m_settings.reset();
    log::SetSink(m_outerSink);
    std::error_code ignored;
    if (m_ownsDataFolder) fs::remove_all(DataFolder(), ignored);
}

void Session::SetRemote(const std::string& key, const std::string& json) const {
    const fs::path file = DataFolder() / "remote-config.json";
    // With exceptions off, a missing or broken file gives a discarded value, which isn't an
    // object, so the next line starts afresh. Keys set earlier are kept.
    nlohmann::json values = nlohmann::json::parse(std::ifstream(file), nullptr, false);
    if (!values.is_object()) values = nlohmann::json::object();
    values[key] = nlohmann::json::parse(json, nullptr, false);
    // Checked before the file is opened for writing, so a bad value leaves the old settings in
    // place.
    if (values[key].is_discarded()) throw Failure(fmt::format("'{}' is not a JSON value", json));
    std::ofstream(file) << values;
}

void Session::Launch() {
    Quit();
    // Only what was flushed reaches the next launch.
    m_settings.reset();
    // The old store was closed first: assigning alone would open the new one while the old was
    // still open. The same goes for the services below.
    m_settings = std::make_unique<SqliteSettings>(DataFolder() / "save.db");
    m_services.reset();
    m_services = std::make_unique<LocalServices>(DataFolder());
    m_game = std::make_unique<Game>(DefaultAssetFolder(), m_options.seed);
    m_game->Launch();
}

void Session::Quit() {
    m_game.reset();
    // Comes after the reset, so that errors logged while the game shuts down count as well.
    CheckLog();
}

void Session::RequireLaunch() const {
    if (!m_game) throw Failure("the game has not been launched");
}

void Session::CheckLog() {
    // Reports the first error and drops the others, so the same ones aren't thrown again by the
    // next check.
    if (!m_errors.empty()) throw Failure("error in the engine log: " + std::exchange(m_errors, {}).front());
}

// One step of the game, always of the same length however long it takes to compute. The session's
// time and the calendar move first, so the game already sees the new date during the step.
void Session::Frame() {
    RequireLaunch();
    m_seconds += Time::kStep;
    m_clock.Advance(std::chrono::duration<double>(Time::kStep));
    const double began = ThreadMilliseconds();
    m_game->Frame(Time::kStep, m_options.drawsEveryFrame);
    m_lastFrameMilliseconds = ThreadMilliseconds() - began;
    if (m_options.watchesSave) {
        // A write to the save always reaches its log of changes.
        std::error_code absent;
        const fs::file_time_type written = fs::last_write_time(DataFolder() / "save.db-wal", absent);
        // A changed time of writing means a flush in this frame. `exchange` stores the new time
        // for the next comparison; while the file is absent, there is no flush.
        m_events.flush = !absent && std::exchange(m_lastWrite, written) != written;
    }
    // Handed over before listeners are called, so they see a complete frame, and whatever they set
    // off counts towards the next one.
    m_lastEvents = std::exchange(m_events, {});
    frameEvent.Raise();
    if (m_application.IsQuitting()) throw Failure("the game ended: " + m_application.Failure());
    CheckLog();
}

void Session::Wait(float seconds) {
    // Rounds to whole frames; less than half a step runs none.
    for (long frames = std::lround(seconds / Time::kStep); frames > 0; --frames) Frame();
}

void Session::Until(const std::function<bool()>& condition, std::string_view what, float seconds) {
    RequireLaunch();
    // The condition is tested before each frame, so one that already holds costs no time. The
    // limit is in game time, and the condition gets a last look after the frame that passes it.
    for (const double deadline = m_seconds + seconds; !condition(); Frame()) {
        if (m_seconds > deadline) throw Failure(fmt::format("gave up waiting for {} after {} s", what, seconds));
    }
}

void Session::UntilScene(std::string_view name) {
    Until([name] { return World::Get().SceneName() == name; }, fmt::format("the scene {}", name));
}

void Session::UntilControl() {
    Until(HasControl, "control of the hero");
}

void Session::UntilShown(std::string_view path) {
    Until([this, path] { return IsShown(path); }, fmt::format("{} to be shown", path));
}

void Session::UntilHidden(std::string_view path) {
    Until([this, path] { return !IsShown(path); }, fmt::format("{} to be hidden", path));
}

void Session::WatchVideo() {
    // A video has 2 s to appear. Without this first wait, the second would succeed at once when
    // the video hadn't started yet.
    Until(ModalClip::Showing, "a video", 2);
    Until([] { return !ModalClip::Showing(); }, "the video's end");
    Frame();
}

void Session::Hold(Action action, bool down) {
    RequireLaunch();
    // The key stays as it is set over the following frames, until another call changes it.
    Input::Get().SetKey(kKeys[static_cast<int>(action)], down);
}

void Session::Tap(std::string_view path) {
    Tap(Require(path));
}

void Session::Tap(const Object& object) {
    TapAt(TapPointOf(object));
}

const Object& Session::Require(std::string_view path) const {
    const Object* object = Find(path);
    if (!object) throw Failure(fmt::format("there is no {}", path));
    return *object;
}

Vec2 Session::TapPointOf(const Object& object) {
    const std::optional<Vec2> point = Interface::Get().TapPointOf(object);
    // The message tells the two reasons apart: something lies over the object, or it isn't shown.
    if (!point)
        throw Failure(fmt::format("{} is {}", object.Path(), Interface::IsShown(object) ? "covered" : "hidden"));
    return *point;
}

void Session::TapAt(Vec2 screenPoint) {
    RequireLaunch();
    Input::Get().BeginTouch(kFinger, screenPoint);
    // The press needs a frame of its own; if the release came in the same one, the game would
    // never see the finger down.
    Frame();
    Input::Get().EndTouch(kFinger, screenPoint);
    Frame();
}

void Session::Drag(std::string_view path, Vec2 canvasUnits, float seconds) {
    const Vec2 start = TapPointOf(Require(path));
    const Vec2 travel = canvasUnits / Canvas::UnitsPerPixel();
    // At least one, so that even the shortest drag has a move between the press and the release.
    const long frames = std::max(1L, std::lround(seconds / Time::kStep));
    Input::Get().BeginTouch(kFinger, start);
    Frame();
    for (long frame = 1; frame <= frames; ++frame) {
        // Moves evenly: with 4 frames, the finger is at 1/4, 1/2, 3/4 and the whole of the way.
        // The press and the release add a frame each.
        Input::Get().MoveTouch(kFinger, start + travel * (static_cast<float>(frame) / static_cast<float>(frames)));
        Frame();
    }
    Input::Get().EndTouch(kFinger, start + travel);
    Frame();
}

// Several objects may match a path, so the most useful one wins: 3 for one that can be tapped, 2
// for one shown but covered, 1 for one active but not shown, 0 for the rest. Among equals, the
// first one visited stays.
Object* Session::Find(std::string_view path) const {
    RequireLaunch();
    Object* best = nullptr;
    int bestRank = -1;
    const auto consider = [&](Object& object) {
        if (!Matches(object, path)) return;
        const int rank =
            !Interface::IsShown(object) ? (object.IsActive() ? 1 : 0) : (Interface::Get().TapPointOf(object) ? 3 : 2);
        if (rank > bestRank) best = &object;
        bestRank = std::max(rank, bestRank);
    };
    for (Object* root : World::Get().Roots()) root->ForEachInTree(consider, Search::All);
    return best;
}

bool Session::IsShown(std::string_view path) const {
    const Object* object = Find(path);
    return object && Interface::IsShown(*object);
}

bool Session::CanTap(std::string_view path) const {
    const Object* object = Find(path);
    return object && Interface::Get().TapPointOf(*object);
}

bool Session::HasControl() {
    const Player* player = Player::Find();
    // A hero alone isn't enough: he must be alive, the input live, time running and no video on
    // top.
    return player && !player->isDead() && InputController::IsLive() && Time::Scale() > 0 && !ModalClip::Showing();
}

void Session::Shot(const std::string& fileName) {
    RequireLaunch();
    // Asking for a shot is no error when there is nothing to take it from; the call then does
    // nothing.
    if (!m_window || m_options.drawsEveryFrame) return;
    // Frames aren't drawn in this mode, so the picture has to be drawn now.
    Stage::Get().Draw();
    const fs::path file = m_options.shotsFolder / fileName;
    if (!m_window->SaveScreenshot(file)) throw Failure(fmt::format("cannot write {}", file.string()));
}

std::vector<std::string> Session::TappablePaths() {
    std::vector<std::string> paths;
    for (const Object* object : Interface::Get().Tappable()) paths.push_back(object->Path());
    return paths;
}

std::string Session::State() {
    RequireLaunch();
    nlohmann::ordered_json state{{"scene", World::Get().SceneName()}};
    state["health"] = MainModel::health;
    if (const Player* hero = Player::Find()) state["hero"] = {hero->Position().x, hero->Position().y};
    state["time_scale"] = Time::Scale();
    // Lists the sounds started since the last call and empties the list, so each is reported once.
    state["sounds"] = std::exchange(m_soundsStarted, {});
    for (const auto& [key, value] : m_settings->All()) {
        std::visit([&stored = state["settings"][key]](const auto& each) { stored = each; }, value);
    }
    // Without indentation the state fits on one line, and text that isn't valid UTF-8 gets
    // replacement characters instead of making `dump` throw.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace stone::playtest
