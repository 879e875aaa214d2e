/*
 * Brings a game to a chosen level or challenge by writing the player's progress after launch, and
 * can picture a whole level at once. The launching functions call Launch first and only then
 * change MainModel and LevelConfig. ShootWholeLevel rearranges the open scene for its picture, so
 * it comes last in a session.
 */
#include "playtest/level_setup.h"

#include <algorithm>

#include "core/main_model.h"
#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "level/camera/camera_movement.h"
#include "level/hero/player.h"
#include "level/level_config.h"
#include "playtest/session.h"

namespace stone::playtest {
namespace {

constexpr int kLevelsAChapter = 4;

/// The store lists its weapons by price, and a player affords the next one about once a chapter.
int ExpectedWeapon(int level) {
    const auto& weapons = MainModel::storeConfig.coin_weapons;
    // Levels 0 to 3 give the first weapon, and level 9 gives index 9 / 4 = 2. Past the end of the
    // list it stays at the last one.
    return weapons.at(std::min<std::size_t>(level / kLevelsAChapter, weapons.size() - 1)).skin;
}

}  // namespace

std::vector<std::string> CampaignLevels() {
    Session session;
    session.Launch();
    return LevelConfig::instance->levels;
}

int LaunchIntoLevel(Session& session, const std::string& level, std::optional<int> weapon) {
    session.Launch();
    std::optional<int> number = ParseNumber<int>(level);
    if (!number) {
        std::vector<std::string>& names = LevelConfig::instance->levels;
        number = static_cast<int>(std::ranges::find(names, level) - names.begin());
        // A name outside the campaign is added at the end: after a list of 20, numbered 0 to 19,
        // it becomes level 20.
        if (*number == std::ssize(names)) names.push_back(level);
    }
    if (*number < 0) throw Failure("levels are numbered from 0");
    // The saved level is the one before, so level 0 is saved as -1.
    MainModel::SaveMapLevel(*number - 1);
    MainModel::SelectWeapon(weapon.value_or(ExpectedWeapon(*number)));
    return *number;
}

void LaunchIntoChallenge(Session& session, int level, int difficulty) {
    session.Launch();
    MainModel::modePlaying = ModeType::Challenge;
    MainModel::challengeLevel = level;
    MainModel::starChallengeLevels.erase(level);
    // Stored one lower, and with no entry at all for 0: difficulty 2 is saved as 1.
    if (difficulty > 0) MainModel::starChallengeLevels[level] = difficulty - 1;
}

void ShootWholeLevel(Session& session, const std::string& fileName) {
    session.Until(Player::Find, "a level with a hero");
    session.Wait(0.2f);
    // A map begins at the origin, and ends where its farthest borders begin.
    Rect level;
    for (const Collider* border : Physics::OverlapBox(Rect::Around({}, {1e4f, 1e4f}), {"border"})) {
        // Only `max` is taken over, so a border to the left of the origin or below it leaves the
        // level's lower corner in place.
        level.max = level.Including(border->Bounds().min).max;
    }
    for (const Canvas* canvas : World::Get().FindAll<Canvas>()) canvas->SetActive(false);

    Camera& camera = *Camera::Main();
    camera.Owner().Require<CameraMovement>().SetEnabled(false);
    for (Object* backdrop : camera.Owner().Children()) backdrop->SetActive(false);
    const Vec2 screen = session.Machine().screenSize;
    camera.size = std::max(level.Size().y, level.Size().x * screen.y / screen.x) / 2;
    camera.background = Color::Hex(0x8fb8d0);
    camera.Owner().SetPosition(level.Center());
    session.Frame();
    session.Shot(fileName);
}

}  // namespace stone::playtest
