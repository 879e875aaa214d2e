/*
 * Gives the player a timed hint, a tutorial panel and the level's title. The hint and the tutorial
 * react only to colliders tagged as the player, and the title is written once at the start.
 */
#include "objects/guidance/hints.h"

#include "core/main_model.h"
#include "engine/physics/collider.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/level_config.h"

namespace stone {

void ObjectHint::Describe(Schema<ObjectHint>& schema) {
    schema.Field("m_time", &ObjectHint::m_time);
    schema.Field("m_anim", &ObjectHint::m_anim).Required();
}

void ObjectHint::OnStart() {
    m_anim->SetActive(false);
    // Showing is driven by the stay callback, so a hero who waits in the area sees the hint when
    // the time is up, without entering again.
    After(m_time, [this] { m_active = true; });
}

void ObjectHint::Show(const Collider& visitor, bool shown) {
    if (m_active && visitor.HasTag(GameConstant::TAG_PLAYER)) m_anim->SetActive(shown);
}

void ObjectTutorial::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(GameConstant::TAG_PLAYER)) return;
    GameController::ShowTutorial();
    Destroy(this);
}

void ObjectLevel::Describe(Schema<ObjectLevel>& schema) {
    schema.Field("m_text", &ObjectLevel::m_text).Required();
}

void ObjectLevel::OnStart() {
    const LevelConfig& config = *LevelConfig::instance;
    const int level = MainModel::mapLevel;
    // The bonus test comes first and wins over the number. Otherwise level 0 reads "Tutorial" and
    // level 7 reads "Level 7".
    if (LevelConfig::IsBonusLevel(config.GetLevelName(config.GetRealLevelIndex(level)))) {
        m_text->text = "Bonus";
    } else {
        m_text->text = level == 0 ? "Tutorial" : "Level " + std::to_string(level);
    }
}

}  // namespace stone
