#include "playtest/bench.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/stage.h"
#include "engine/scene/world.h"
#include "level/hero/player.h"
#include "playtest/level_setup.h"
#include "playtest/pilot/pilot.h"

namespace stone::playtest {
namespace {

double Rounded(double milliseconds) {
    return std::round(milliseconds * 100) / 100;
}

}  // namespace

std::string BenchLevel(SessionOptions options, const std::string& level) {
    options.drawsEveryFrame = true;
    Session session(options);
    const int number = LaunchIntoLevel(session, level);

    session.UntilScene("Level");
    double load = session.LastFrameMilliseconds();
    for (; !Player::Find(); load += session.LastFrameMilliseconds()) session.Frame();

    std::vector<double> frames;
    int drawCalls = 0;
    const Ref<Player> hero = Player::Find();
    const auto note = [&] {
        frames.push_back(session.LastFrameMilliseconds());
        drawCalls = std::max(drawCalls, Stage::Get().DrawCalls());
    };
    session.frameEvent.Add(hero.Get(), note);
    const LevelReport report = PilotLevel(session);

    std::ranges::sort(frames);
    return nlohmann::ordered_json{{"level", number},
                                  {"name", report.name},
                                  {"update_ms_p99", Rounded(frames.at(frames.size() * 99 / 100))},
                                  {"update_ms_max", Rounded(frames.back())},
                                  {"draw_calls_max", drawCalls},
                                  {"load_ms", Rounded(load)}}
        .dump();
}

}  // namespace stone::playtest
