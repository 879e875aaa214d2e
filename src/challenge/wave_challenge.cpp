/*
 * Tracks which members of one wave are left and opens the way on when none remain. The list is
 * filled from the children at the start, extended by monsters that join later, and pruned on every
 * update and on the controller's signal. Removing the last member calls OnCleared, which starts
 * slow motion with ShowExit as its follow-up; an end wave triggers its home door straight away
 * instead of showing an exit.
 */
#include "challenge/wave_challenge.h"

#include <algorithm>

#include "challenge/challenge_controller.h"
#include "core/main_model.h"
#include "enemies/object_base.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"

namespace stone {
namespace {

constexpr float kSlowMotionTime = 2;
constexpr float kPanTime = 2;

}  // namespace

void WaveChallenge::Describe(Schema<WaveChallenge>& schema) {
    schema.Field("m_wave", &WaveChallenge::m_wave).Positive();
    schema.Field("m_isEndWave", &WaveChallenge::m_isEndWave);
    schema.Field("m_keyDoorHome", &WaveChallenge::m_keyDoorHome);
    schema.Field("m_keyExit", &WaveChallenge::m_keyExit);
    schema.Field("m_outDoorNextWave", &WaveChallenge::m_outDoorNextWave);
    schema.Field("m_virtualCamera", &WaveChallenge::m_virtualCamera);
}

void WaveChallenge::OnCreate() {
    Listen(ChallengeController::addMonstersToWaveEvent, &WaveChallenge::OnAddMonsterToCurrentWave);
    Listen(ChallengeController::onUpdateMonstersEvent, &WaveChallenge::OnUpdateMonsterInWave);
    Listen(ChallengeController::updateCameraEvent, &WaveChallenge::OnUpdateTargetCamera);
}

void WaveChallenge::OnInit() {
    const std::vector<ObjectBase*> members = Owner().GetAllInChildren<ObjectBase>(Search::All);
    m_maxObjectBase.assign(members.begin(), members.end());
}

void WaveChallenge::OnUpdateMonsterInWave() {
    // What has never been shown has no hit points yet, and is not dead.
    const auto isGone = [](const Ref<ObjectBase>& member) {
        return !member || (member->isDead() && member->Owner().IsActive());
    };
    // Going on only after a removal makes OnCleared run once as the list empties, not on every
    // later update. It also means that a wave without members does not clear by itself.
    if (std::erase_if(m_maxObjectBase, isGone) == 0) return;
    log::Info("[DEBUG] - {} - m_wave[{}] - count of monsters {}", Owner().Name(), m_wave, m_maxObjectBase.size());
    if (m_maxObjectBase.empty()) OnCleared();
}

void WaveChallenge::OnAddMonsterToCurrentWave(Object& member, const std::vector<Object*>& extras) {
    const auto* area = member.GetInParents<WaveChallenge>();
    // The event carries no wave number, so each wave compares its own with that of the area around
    // the member and ignores monsters meant for another.
    if (!area || area->m_wave != m_wave) return;
    for (const Object* extra : extras) {
        if (ObjectBase* monster = extra->Get<ObjectBase>()) m_maxObjectBase.emplace_back(monster);
    }
}

void WaveChallenge::OnCleared() {
    ChallengeController::SlowMotion(kSlowMotionTime, {this, &WaveChallenge::ShowExit});
    if (!m_isEndWave) return;
    GameController::UpdatePoint(MainModel::remainPoint);
    GameController::DoTrigger(m_keyDoorHome, true);
}

void WaveChallenge::ShowExit() {
    if (m_isEndWave) return;
    if (m_outDoorNextWave) ChallengeController::UpdateTargetCamera(m_outDoorNextWave->Position());
    if (!m_keyExit.empty()) GameController::DoTrigger(m_keyExit, true);
}

void WaveChallenge::OnUpdateTargetCamera(Vec2 position) {
    if (!m_virtualCamera) return;
    // Placed before it is switched on, so the camera does not first show its old position.
    m_virtualCamera->SetPosition(position);
    Start(IRewindTarget(kPanTime));
}

// The camera is active for the given time only. The caller has checked that there is one.
Routine WaveChallenge::IRewindTarget(float seconds) {
    m_virtualCamera->SetActive(true);
    co_await Seconds(seconds);
    m_virtualCamera->SetActive(false);
}

}  // namespace stone
