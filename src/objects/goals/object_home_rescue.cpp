/*
 * Carries a rescue from the last target to the opened cage. GameController's point event sets
 * m_complete, after which a player who holds the key and stands in the trigger has the goal
 * credited and the key sent off. The trigger event bearing the same key then breaks the door, and
 * Rescue() follows once that animation has ended. The three flags only ever go from false to true,
 * so no stage runs twice.
 */
#include "objects/goals/object_home_rescue.h"

#include "core/animation/game_extension.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"

namespace stone {
namespace {

constexpr float kKeyDelay = 1;  // The hero takes the key out first.
constexpr Vec2 kLockOffset{0, 1.5f};

}  // namespace

void ObjectHomeRescue::Describe(Schema<ObjectHomeRescue>& schema) {
    schema.Field("m_key", &ObjectHomeRescue::m_key);
    schema.Field("m_skin", &ObjectHomeRescue::m_skin);
    schema.Field("m_startFinishPont", &ObjectHomeRescue::m_startFinishPont).Required();
    schema.Field("m_door", &ObjectHomeRescue::m_door).Required();
    schema.Field("m_skinSpine", &ObjectHomeRescue::m_skinSpine).Required();
}

void ObjectHomeRescue::OnAuthor() {
    const std::string skin = std::to_string(m_skin);
    // Checked while authoring, because OnStart applies the skin by this same name without testing
    // for it.
    if (!m_skinSpine->HasSkin(skin)) Refuse("the prisoner has no skin " + skin);
}

void ObjectHomeRescue::OnCreate() {
    Listen(GameController::triggerEvent, &ObjectHomeRescue::OnSignal);
    // The |= latches: after one report of nothing remaining, a later positive count cannot clear
    // the flag.
    Listen(GameController::updatePointEvent,
           [this](int remain, std::optional<Vec2> /*itemPos*/, int /*direction*/) { m_complete |= remain <= 0; });
}

void ObjectHomeRescue::OnStart() {
    m_door->Play("idle");
    GameExtension::SetSkin(*m_skinSpine, std::to_string(m_skin));
}

void ObjectHomeRescue::OnTriggerStay(Collider& other) {
    // Tested on stay rather than on enter, so a hero already inside when the last condition is met
    // still counts.
    if (m_trigger || !m_complete || !MainModel::HasKey(m_key) || !other.HasTag(GameConstant::TAG_PLAYER)) return;
    // Set before the delay, or the following stay calls would each send another key.
    m_trigger = true;
    GameController::ReachGoal();  // The cage opens whatever befalls the hero now.
    GameController::OpenDoor();
    GameController::StopPlayer();
    After(kKeyDelay, [this] { GameController::ActiveKey(m_key, m_startFinishPont->Position() + kLockOffset); });
}

void ObjectHomeRescue::OnSignal(const std::string& key, bool state) {
    if (key != m_key || !state || m_state) return;
    m_state = true;
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, 10, false, Position());
    m_door->Play("dead").OnComplete(this, [this] {
        m_door->Play("dead_idle");
        m_skinSpine->Play("win_kiem_3");
        GameController::Rescue();
    });
}

}  // namespace stone
