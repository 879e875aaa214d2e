#pragma once

#include "engine/base/current.h"
#include "engine/base/roster.h"

namespace stone {

class Animator;
class BoneFollower;
class ClipPlayer;
class Figure;
class Object;
class Registry;

/// Moves every state machine, clip and figure, then what follows their bones. Its place in the frame is after the
/// update hooks and before the routines.
class Animations : public Current<Animations> {
public:
    /// Given an object, moves only what lies within it.
    void Update(const Object* within = nullptr);

    Roster<Animator> animators;
    Roster<ClipPlayer> clipPlayers;
    Roster<Figure> figures;
    Roster<BoneFollower> followers;
};

void RegisterAnimationComponents(Registry& registry);

}  // namespace stone
