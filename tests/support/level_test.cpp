/*
 * Turns rows of signs and a piece of YAML into a playable level on top of the engine fixture.
 * Loading records where each sign stands, builds a fresh stage, and hangs the terrain, the hero
 * and the test's objects under it as one tree. The game controller is initialised before that tree
 * exists and told that the level is ready after it; playing then continues from a loaded level.
 */
#include "support/level_test.h"

#include <algorithm>
#include <sstream>

namespace stone {
namespace {

constexpr const char* kStage = R"(
children:
  camera: {extends: level-camera}
  effect: {tag: effect}
  canvas: {extends: ui-canvas, children: {pad: {extends: control-pad}}}
)";

/// The cells with that sign, as an entry of the level's children.
std::string Tiles(const std::vector<std::string>& rows, char sign, const std::string& name, const std::string& layer) {
    // Every other sign becomes '.', so "H#=" gives "..#" for the sign '='. The rows are copied,
    // which leaves the caller's untouched for the next sign.
    std::string list;
    for (std::string row : rows) {
        std::ranges::transform(row, row.begin(), [sign](char cell) { return cell == sign ? '#' : '.'; });
        list += fmt::format("{}'{}'", list.empty() ? "" : ", ", row);
    }
    // Without a single cell of that sign there is no entry, rather than a collider with nothing in
    // it.
    if (list.find('#') == std::string::npos) return "";
    return fmt::format("  {}: {{tag: ground, layer: {}, TileCollider: {{origin: [0, -1], oneWay: {}, rows: [{}]}}}}\n",
                       name, layer, layer == "platform", list);
}

/// Indents a block of YAML by two, however far it was indented in the test.
std::string AsChildren(const std::string& yaml) {
    std::istringstream lines(yaml);
    std::string result;
    std::size_t margin = std::string::npos;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        // The margin is the least indent so far, so the first line should be the outermost. Lines
        // indented by 8 and 10 come out at 2 and 4; blank lines are dropped.
        margin = std::min(margin, indent);
        result += "  " + line.substr(margin) + "\n";
    }
    return result;
}

}  // namespace

const std::vector<std::string> LevelTest::kFlatGround{"     H", std::string(60, '#')};

LevelTest::LevelTest() {
    StartServices();
}

void LevelTest::Load(const std::vector<std::string>& rows, const std::string& objects) {
    m_marks.clear();
    for (int y = 0; y < std::ssize(rows); ++y) {
        // Of three rows, the top one has its marks at y = 1 and the last at -1, which agrees with
        // the colliders' origin. A sign that occurs more than once keeps the place read last.
        for (int x = 0; x < std::ssize(rows[y]); ++x) m_marks[rows[y][x]] = Vec2{x + 0.5, std::ssize(rows) - 2 - y};
    }

    // The earlier level hangs under the stage and goes with it. Clearing the recorded quit
    // afterwards also drops one raised during the teardown.
    DestroyNow(m_stage);
    m_quit.reset();
    m_stage = Build(kStage);
    GameController::quitEvent.Add(m_stage.Get(), [this](QuitGameReason reason) { m_quit = reason; });
    GameController::buffHeartEvent.Add(m_stage.Get(), GameController::DoRevival);

    GameController::Init();
    // The rows must contain an 'H'; otherwise the lookup throws.
    const std::string hero = fmt::format("  hero: {{extends: hero, position: [{}, {}]}}\n", At('H').x, At('H').y);
    m_level = Build("children:\n" + Tiles(rows, '#', "terrain", "ground") + Tiles(rows, '=', "ledges", "platform") +
                        hero + AsChildren(objects),
                    m_stage);
    m_hero = Named<Player>("hero");
    if (MainModel::modePlaying == ModeType::Challenge) {
        GameController::ChallengeReady();
    } else {
        GameController::LevelReady();
    }
    Frame();
}

void LevelTest::Play(const std::vector<std::string>& rows, const std::string& objects) {
    Load(rows, objects);
    GameController::ReadyPlay();
    GameController::Ready();
    RunFor(0.1f);
}

void LevelTest::Hold(Key key, float seconds) {
    Press(key);
    RunFor(seconds);
    Release(key);
    // One more frame lets the game see the key go up before the test continues.
    Frame();
}

}  // namespace stone
