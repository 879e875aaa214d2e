/*
 * Decides when the door at the end of a level opens, and finishes the level when the hero enters
 * it. Events feed two facts, that the hero stands in front and that the goal is complete; the
 * handlers store their part and call TryOpen, so the facts may come in either order. Open plays
 * the animation and later enables the hit box, whose trigger leads to Finish. The small classes at
 * the end supply the area event and a goal trigger.
 */
#include "objects/goals/object_home.h"

#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/base/log.h"
#include "engine/physics/shapes.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/level_config.h"

namespace stone {
namespace {

constexpr float kHearingDistance = 10;
constexpr float kEntryDelay = 1;

bool IsBossLevel() {
    // Without a LevelConfig the level counts as an ordinary one.
    return LevelConfig::instance && LevelConfig::instance->IsBossLevel(MainModel::mapLevel);
}

const char* Spell(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

void ObjectHome::Describe(Schema<ObjectHome>& schema) {
    schema.Field("m_textStar", &ObjectHome::m_textStar).Required();
    schema.Field("m_hitBox", &ObjectHome::m_hitBox).Required();
    schema.Field("m_finishPoint", &ObjectHome::m_finishPoint).Required();
    schema.Field("m_startFinishPont", &ObjectHome::m_startFinishPont).Required();
    schema.Field("m_spine", &ObjectHome::m_spine).Required();
    schema.Field("m_starIcon", &ObjectHome::m_starIcon);
    schema.Field("m_ballIcon", &ObjectHome::m_ballIcon);
}

void ObjectHome::OnCreate() {
    Listen(GameController::updatePointEvent, &ObjectHome::OnUpdatePoint);
    Listen(GameController::activeDoorHomeEvent, &ObjectHome::OnActiveDoor);
    Listen(GameController::activeBossEvent, [this](const Sprite* /*avatar*/, bool /*boosts*/) { HideCounter(); });
    Listen(areaEvent, &ObjectHome::OnArea);
    // The door cannot be entered until Open turns this on.
    m_hitBox->SetEnabled(false);
    HideCounter();
}

void ObjectHome::HideCounter() {
    m_textStar->SetActive(false);
    if (m_starIcon) m_starIcon->SetActive(false);
    if (m_ballIcon) m_ballIcon->SetActive(false);
}

void ObjectHome::OnArea(bool inside) {
    m_area = inside;
    // The event comes again in each step that the hero stays, so a door whose goal was completed
    // meanwhile gets another try.
    TryOpen(MainModel::levelCoin >= 0);
}

void ObjectHome::OnUpdatePoint(int remain, std::optional<Vec2> /*itemPos*/, int /*direction*/) {
    m_textStar->text = std::to_string(remain);
    if (remain > 0) return;
    m_complete = true;
    TryOpen(MainModel::levelCoin == MainModel::maxLevelCoin);
}

void ObjectHome::OnActiveDoor() {
    m_complete = true;
    const bool boss = IsBossLevel();
    const bool allowed = !boss || MainModel::modePlaying == ModeType::Challenge || MainModel::levelCoin >= 0;
    log::Info("check door home active: {} {} | {}", Spell(m_area), Spell(allowed), Spell(boss));
    TryOpen(allowed);
}

void ObjectHome::TryOpen(bool coinsAllow) {
    // On an ordinary level the coins do not matter: coinsAllow may be false and the door still
    // opens. m_opened keeps the repeated calls from opening it twice.
    if (m_area && m_complete && !m_opened && (coinsAllow || !IsBossLevel())) Open();
}

void ObjectHome::Open() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_HOME_OPEN, kHearingDistance, false, Position());
    m_opened = true;
    m_spine->Play("open").OnComplete(this, [this] {
        m_soundWheel = SoundManager::PlaySound3D(GameConstant::AUDIO_HOME_WHEEL, kHearingDistance, true, Position());
        m_spine->Play("idle_open", kLoop);
    });
    // Counted from the start of the opening, not from the end of its animation.
    After(kEntryDelay, [this] { m_hitBox->SetEnabled(true); });
}

void ObjectHome::OnTriggerStay(Collider& other) {
    if (m_stop || !other.HasTag(GameConstant::TAG_PLAYER)) return;
    SoundManager::PlaySound3D(GameConstant::AUDIO_WIN_DOOR_HOME, kHearingDistance, false, Position());
    Destroy(m_soundWheel);
    // This hook repeats while the hero stays in the door, and Finish must be called once.
    m_stop = true;
    GameController::Finish(m_startFinishPont->Position(), finishPoint());
}

void ObjectHomeChild::OnTriggerStay(Collider& other) {
    // The event is static, so it reaches every ObjectHome that listens.
    if (other.HasTag(GameConstant::TAG_PLAYER)) ObjectHome::areaEvent.Raise(true);
}

void ObjectHomeChild::OnTriggerExit(Collider& other) {
    if (other.HasTag(GameConstant::TAG_PLAYER)) ObjectHome::areaEvent.Raise(false);
}

void ObjectTriggerHome::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(GameConstant::TAG_PLAYER)) return;
    GameController::ActiveDoorHomeOpen();
    Destroy(this);
}

}  // namespace stone
