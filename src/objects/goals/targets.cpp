/*
 * Announces each target to GameController at the start and reports one point when it is taken. The
 * star asks for the player and is destroyed at once, while the ball accepts any collider and lasts
 * until its "hit" animation ends. Both raise a flag before reporting, so a second contact cannot
 * score again.
 */
#include "objects/goals/targets.h"

#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/physics/effectors.h"
#include "engine/physics/shapes.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/hero/player.h"

namespace stone {

void ObjectStar::OnStart() {
    GameController::UpdateTarget(TargetType::Star);
}

void ObjectStar::OnTriggerEnter(Collider& other) {
    const auto* hero = other.Get<Player>();
    // The Player component is needed for its direction, which goes out with the point; the tag
    // alone would not do.
    if (m_stop || !hero || !other.HasTag(GameConstant::TAG_PLAYER)) return;
    SoundManager::PlaySound(GameConstant::AUDIO_COLLECT_KEY_DOOR_HOME);
    m_stop = true;
    GameController::UpdatePoint(1, Position(), hero->direction());
    Destroy(this);
}

void ObjectBall::Describe(Schema<ObjectBall>& schema) {
    schema.Field("m_body", &ObjectBall::m_body).Required();
    schema.Field("m_top", &ObjectBall::m_top).Required();
    schema.Field("m_effector", &ObjectBall::m_effector).Required();
    schema.Field("m_spine", &ObjectBall::m_spine).Required();
}

void ObjectBall::OnStart() {
    GameController::UpdateTarget(TargetType::Ball);
    CallForHelp();
    // The call above gives the first cry, and this handler repeats it whenever the clip reports
    // completion.
    m_spine->Play("help", kLoop).OnComplete(this, [this] { CallForHelp(); });
}

void ObjectBall::CallForHelp() const {
    SoundManager::PlaySound3D(GameConstant::AUDIO_BALL_HELP, 10, false, Position());
}

void ObjectBall::OnTriggerEnter(Collider& /*other*/) {
    if (m_dead) return;
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SAVE_BALL, 5, false, Position());
    m_dead = true;
    // The object outlives its rescue by the length of "hit", so its body, top and effector are
    // switched off now.
    m_body->SetActive(false);
    m_top->SetEnabled(false);
    m_effector->SetEnabled(false);
    GameController::UpdatePoint(1);
    m_spine->Play("hit").OnComplete(this, [this] { Destroy(this); });
}

}  // namespace stone
