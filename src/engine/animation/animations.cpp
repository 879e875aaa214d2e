#include "engine/animation/animations.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/followers.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

template <class T>
void VisitRunning(Roster<T>& roster, void (T::*visit)()) {
    roster.ForEach([visit](T& member) {
        if (member.IsRunning()) (member.*visit)();
    });
}

}  // namespace

void Animations::Update() {
    VisitRunning(animators, &Animator::Advance);
    VisitRunning(clipPlayers, &ClipPlayer::Advance);
    VisitRunning(figures, &Figure::Advance);
    VisitRunning(followers, &BoneFollower::Follow);
}

void RegisterAnimationComponents(Registry& registry) {
    registry.Add<Animator, BoneFollower, BoxFollower, ClipPlayer, Figure>();
}

}  // namespace stone
