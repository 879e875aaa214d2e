/*
 * Advances the animation components held in four rosters, kind by kind. Bone followers come last,
 * so that they read the pose that the figures have taken in this same update.
 */
#include "engine/animation/animations.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/followers.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

template <class T>
void VisitRunning(Roster<T>& roster, void (T::*visit)(), const Object* within) {
    // Each member is tested at its own turn, so one that an earlier member has just stopped is
    // passed over.
    roster.ForEach([visit, within](T& member) {
        if (member.IsRunning() && (!within || member.Owner().IsWithin(*within))) (member.*visit)();
    });
}

}  // namespace

void Animations::Update(const Object* within) {
    VisitRunning(animators, &Animator::Advance, within);
    VisitRunning(clipPlayers, &ClipPlayer::Advance, within);
    VisitRunning(figures, &Figure::Advance, within);
    VisitRunning(followers, &BoneFollower::Follow, within);
}

void RegisterAnimationComponents(Registry& registry) {
    registry.Add<Animator, BoneFollower, BoxFollower, ClipPlayer, Figure>();
}

}  // namespace stone
