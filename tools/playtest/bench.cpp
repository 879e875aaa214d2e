#include "playtest/bench.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/animation/figure.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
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

class FrameCosts {
public:
    void Note(const Session& session) {
        m_frames.push_back(session.LastFrameMilliseconds());
        m_drawCalls = std::max(m_drawCalls, Stage::Get().DrawCalls());
    }

    nlohmann::ordered_json Summary() {
        std::ranges::sort(m_frames);
        return {{"update_ms_p99", Rounded(m_frames.at(m_frames.size() * 99 / 100))},
                {"update_ms_max", Rounded(m_frames.back())},
                {"draw_calls_max", m_drawCalls}};
    }

private:
    std::vector<double> m_frames;
    int m_drawCalls = 0;
};

}  // namespace

std::string BenchLevel(SessionOptions options, const std::string& level) {
    options.drawsEveryFrame = true;
    Session session(options);
    const int number = LaunchIntoLevel(session, level);

    session.UntilScene("Level");
    double load = session.LastFrameMilliseconds();
    for (; !Player::Find(); load += session.LastFrameMilliseconds()) session.Frame();

    FrameCosts costs;
    const Ref<Player> hero = Player::Find();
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
        if (!figure->Owner().Parent()) figure->Play("walk", kLoop);
    }
    session.Wait(1);

    FrameCosts costs;
    for (int frame = 0; frame < 600; ++frame) {
        session.Frame();
        costs.Note(session);
    }
    return costs.Summary().dump();
}

}  // namespace stone::playtest
