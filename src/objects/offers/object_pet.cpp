/*
 * Dresses the pet from the choices in MainModel and flies it to its place by the hero. Init also
 * switches the magnet object, whose active state is what isMagnet() reports. During a flight the
 * position is copied to the level result on every update.
 */
#include "objects/offers/object_pet.h"

#include "core/animation/game_extension.h"
#include "core/main_model.h"
#include "engine/scene/schema.h"
#include "level/hero/player.h"

namespace stone {
namespace {

constexpr float kFlightTime = 0.5f;

const char* FlightOf(PetSkill skill) {
    if (skill == PetSkill::Heart) return "fly_heart";
    return skill == PetSkill::Magnet ? "fly_magnet" : "fly";
}

}  // namespace

void ObjectPet::Describe(Schema<ObjectPet>& schema) {
    schema.Field("m_spine", &ObjectPet::m_spine).Required();
    schema.Field("m_magnet", &ObjectPet::m_magnet).Required();
    schema.Field("m_target", &ObjectPet::m_target);
}

void ObjectPet::Init() {
    GameExtension::SetSkin(*m_spine, std::to_string(MainModel::currentPetSkin));
    m_magnet->SetActive(MainModel::currentPetSkill == PetSkill::Magnet);
    m_spine->Play(FlightOf(MainModel::currentPetSkill), kLoop);
}

void ObjectPet::OnUpdateTarget(Vec2 target) {
    // The target is optional in the schema and supplies the offset, so without it the pet stays
    // put.
    if (!m_target) return;
    tween::Move(this, target + m_target->bonusPetDistance(), kFlightTime)
        .OnUpdate(this, [this] { RecordPosition(); })
        .OnComplete(this, [this] {
            m_targetY = Position().y;
            // Records the resting place as well, after the last step of the flight.
            RecordPosition();
        });
}

void ObjectPet::RecordPosition() const {
    // There may be no level result, in which case nothing is recorded.
    if (MainModel::levelResult) MainModel::levelResult->petPosition = Position();
}

}  // namespace stone
