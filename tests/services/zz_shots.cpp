/*
 * Launches the game in an offscreen window and saves a screenshot shortly after launch and at set
 * moments of a rewarded video; it makes no checks of its own.
 */
#include "platform/window.h"
#include "services/ads_manager.h"
#include "support/engine_test.h"

namespace stone {

struct Shots : EngineTest {};
TEST_F(Shots, All) {
    m_game.reset();
    Window window({.size = {960, 540}, .offscreen = true});
    struct FullDisk : Settings { bool Write(const Table&) override { return false; } } disk;
    Relaunch();
    auto shot = [&](std::string n) { m_game->Frame(Time::kStep); window.SaveScreenshot("/tmp/core/" + n + ".png"); };
    m_game->Launch();
    RunFor(0.15f);
    shot("s00");
    RunFor(6);
    AdsManager::Instance->ShowVideoReward({});
    float t = 0; int i = 10;
    // A shot runs one frame itself, so `t` moves on by a step and later moments stay on time.
    for (float at : {0.0f, 0.6f, 1.23f, 1.8f, 2.3f, 2.6f, 2.85f, 3.2f, 3.6f, 4.2f, 4.8f}) { RunFor(at - t); shot("s" + std::to_string(i++)); t = at + Time::kStep; }
    m_game.reset();
}

}  // namespace stone
