/*
 * Measures frames, level loads and memory in a running game and reports them as JSON. Each
 * benchmark turns drawing on in the options before it builds its Session, and brings the game to a
 * known place before it starts to gather frames. FrameCosts and Hitches take one entry a frame,
 * from the session's frame event or from a loop here, and Percentile sorts the entries once the
 * run is over.
 */
#include "playtest/bench.h"

#include <algorithm>
#include <fstream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "core/main_model.h"
#include "engine/animation/figure.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/world.h"
#include "level/hero/player.h"
#include "level/level_config.h"
#include "playtest/campaign.h"
#include "playtest/level_setup.h"
#include "playtest/pilot/buttons.h"
#include "playtest/pilot/pilot.h"

namespace stone::playtest {
namespace {

double Rounded(double milliseconds) {
    return std::round(milliseconds * 100) / 100;
}

/// The value that `share` per cent of them do not exceed: 50 gives the median, 100 the largest.
double Percentile(std::vector<double>& values, int share) {
    std::ranges::sort(values);
    // Of 600 values, a share of 99 picks index 594, and 100 gives 600, which is held to the last
    // index, 599. An empty vector makes `at` throw. The sort is done in place, so the caller's
    // order is lost.
    return values.at(std::min(values.size() - 1, values.size() * share / 100));
}

class FrameCosts {
public:
    void Note(const Session& session) {
        m_frames.push_back(session.LastFrameMilliseconds());
        m_drawCalls = std::max(m_drawCalls, Stage::Get().DrawCalls());
    }

    nlohmann::ordered_json Summary() {
        return {{"update_ms_p99", Rounded(Percentile(m_frames, 99))},
                {"update_ms_max", Rounded(Percentile(m_frames, 100))},
                {"draw_calls_max", m_drawCalls}};
    }

private:
    std::vector<double> m_frames;
    int m_drawCalls = 0;
};

/// Of this process, in megabytes: what it holds now, or the most that it has held.
double ResidentMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The field comes with its colon, and the tab after it is skipped too. `stod` stops at the
        // unit, so 204800 kB gives 204800 / 1024 = 200.
        if (line.starts_with(field)) return std::round(std::stod(line.substr(field.size() + 1)) / 1024);
    }
    return 0;
}

/// Plays frames from the one that opens a level to the first with the hero in it, and gives their processor time.
double AwaitHero(Session& session) {
    session.UntilScene("Level");
    double load = session.LastFrameMilliseconds();
    // The hero is looked for before each further frame, so when the opening frame has already
    // brought it in, that frame alone is the load.
    for (; !Player::Find(); load += session.LastFrameMilliseconds()) session.Frame();
    return load;
}

/// The longest frames that something happened in, or just after, but for those that open a scene.
struct Hitches {
    void Note(const Session& session) {
        const double frame = session.LastFrameMilliseconds();
        const FrameEvents& events = session.LastFrameEvents();
        frames.push_back(frame);
        if (events.atlas) {
            // Forgets the events before this frame, so that the next one is not charged to them.
            last = {};
            return;
        }
        const auto note = [frame](double& longest, bool now, bool& before) {
            // The frame after an event counts as well: if a flush falls in a frame of 4 ms and the
            // next takes 12 ms, `flush` becomes 12.
            if (now || before) longest = std::max(longest, frame);
            before = now;
        };
        note(firstSound, events.firstSound, last.firstSound);
        note(picture, events.picture, last.picture);
        note(flush, events.flush, last.flush);
    }

    std::vector<double> frames;
    double firstSound = 0;
    double picture = 0;
    double flush = 0;
    FrameEvents last;
};

}  // namespace

std::string BenchLevel(SessionOptions options, const std::string& level) {
    options.drawsEveryFrame = true;
    Session session(options);
    const int number = LaunchIntoLevel(session, level);
    const double load = AwaitHero(session);

    FrameCosts costs;
    const Ref<Player> hero = Player::Find();
    // The pilot runs the frames itself, so their costs are gathered through the frame event.
    // Adding it only after AwaitHero keeps the load out of them.
    session.frameEvent.Add(hero.Get(), [&] { costs.Note(session); });
    const LevelReport report = PilotLevel(session);

    nlohmann::ordered_json json{{"level", number}, {"name", report.name}};
    json.update(costs.Summary());
    json["load_ms"] = Rounded(load);
    return json.dump();
}

std::string BenchCrowd(SessionOptions options) {
    options.drawsEveryFrame = true;
    Session session(options);
    LaunchIntoLevel(session, "1");
    session.UntilControl();

    // All of it is in view, above the hero's reach.
    const Vec2 corner = Player::Find()->Position() + Vec2{-2, 2.5f};
    const auto scatter = [corner](int count, Object& model) {
        for (int i = 0; i < count; ++i) {
            // 50 and 17 share no factor, so a place comes round again only after 850 copies. Copy
            // 60 stands 10 / 4 = 2.5 across and 9 / 8 = 1.125 up from the corner.
            Clone(model, nullptr, corner + Vec2{static_cast<float>(i % 50) / 4, static_cast<float>(i % 17) / 8});
        }
    };
    Object& coin = *Assets::Get().FindTemplate("coin");
    Object& picture = World::Get().Create("picture");
    picture.Add<SpriteRenderer>().sprite = coin.GetInChildren<SpriteRenderer>()->sprite;
    scatter(1500, picture);
    scatter(500, coin);
    scatter(50, Assets::Get().FindTemplate("walker")->GetInChildren<Figure>()->Owner());
    for (Figure* figure : World::Get().FindAll<Figure>()) {
        // The copies are made without a parent, which tells them from figures that are part of a
        // larger object.
        if (!figure->Owner().Parent()) figure->Play("walk", kLoop);
    }
    // Runs before any costs are noted, so the first frames with the new objects are not measured.
    session.Wait(1);

    FrameCosts costs;
    for (int frame = 0; frame < 600; ++frame) {
        session.Frame();
        costs.Note(session);
    }
    return costs.Summary().dump();
}

void BenchLoads(SessionOptions options, int count, std::ostream& out) {
    constexpr ButtonRole kPause[] = {{"GamePlayScene", "BtnPauseOnclick"}};
    constexpr ButtonRole kHome[] = {{"PanelPause", "HomeOnclick"}};
    const auto tap = [](Session& played, std::span<const ButtonRole> button) {
        played.Until([&] { return FindButton(button) != nullptr; }, "a button");
        played.Tap(*FindButton(button));
    };

    options.drawsEveryFrame = true;
    options.sound = true;
    options.watchesSave = true;
    Session session(options);
    // A new player's first level opens straight from the launch; every level measured here opens from the home screen.
    LaunchIntoLevel(session, "0");
    AwaitHero(session);
    const auto levels = static_cast<int>(LevelConfig::instance->levels.size());
    std::vector<double> loads;
    Hitches hitches;
    // Added once the first level is open, so the frames up to then stay out. Those spent at home
    // between loads do count.
    session.frameEvent.Add(Callback<>::Unowned([&] { hitches.Note(session); }));
    double firstMegabytes = 0;
    for (int load = 0; load < count; ++load) {
        // Home, and on to another level of the campaign, so that every world comes round.
        session.Wait(1);
        tap(session, kPause);
        tap(session, kHome);
        session.UntilScene("Main");
        // The level that opens is the one after the saved one. With 20 levels, loads 0 to 3 open
        // 0, 7, 14 and 21 % 20 = 1, saved as -1, 6, 13 and 0. Steps of 7 reach every level unless
        // their number is a multiple of 7.
        MainModel::SaveMapLevel(load * 7 % levels - 1);
        GoToNextLevel(session);

        loads.push_back(AwaitHero(session));
        const double megabytes = ResidentMegabytes("VmRSS:");
        // Taken after a load and not at launch, so that first against last shows the growth over
        // repeated loads.
        if (load == 0) firstMegabytes = megabytes;
        out << nlohmann::ordered_json{{"load", load + 1},
                                      {"level", MainModel::mapLevel},
                                      {"load_ms", Rounded(loads.back())},
                                      {"rss_mb", megabytes}}
                   .dump()
            << std::endl;
    }
    // Needs a `count` of at least 1, since Percentile throws when `loads` is empty.
    out << nlohmann::ordered_json{{"loads", count},
                                  {"load_ms_median", Rounded(Percentile(loads, 50))},
                                  {"load_ms_max", Rounded(std::ranges::max(loads))},
                                  {"frame_ms_p99", Rounded(Percentile(hitches.frames, 99))},
                                  {"frame_ms_max", Rounded(Percentile(hitches.frames, 100))},
                                  {"first_sound_ms_max", Rounded(hitches.firstSound)},
                                  {"picture_ms_max", Rounded(hitches.picture)},
                                  {"flush_ms_max", Rounded(hitches.flush)},
                                  {"rss_mb_first", firstMegabytes},
                                  {"rss_mb_last", ResidentMegabytes("VmRSS:")},
                                  {"rss_mb_peak", ResidentMegabytes("VmHWM:")}}
               .dump()
        << std::endl;
}

}  // namespace stone::playtest
