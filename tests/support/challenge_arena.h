#pragma once

#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "packer/build.h"
#include "support/room.h"

namespace stone {

/// Takes the place of the packed first challenge level at Easy, until the game quits: a floor with the hero on it, and
/// `children`, YAML entries of the level's other objects, one a line. A wave's members extend `test-member`, a dummy of
/// 10 hit points that stands on the floor 80 units to the right, out of the hero's reach.
inline void MountChallengeArena(std::string_view children) {
    const std::string yaml = R"(
templates:
  test-member:
    position: [80, 0]
    ObjectBase: {health: 10, healthProgress: hp-progress, spine: body, m_effectBlood: $effect-blood}
    children: {body: {Figure: {figure: hero, skin: "1"}}, bar: {extends: health-bar}}
)" + Room("level-challenge-trial-0-easy", "world-caves", {.width = 200, .centre = 0}, children);
    Assets::Get().Mount(packer::ParseYaml(yaml, "challenge arena"));
}

}  // namespace stone
