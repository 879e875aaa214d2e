/*
 * Puts a skin or a weapon on offer in a framed pickup: the pickup dresses its figure when it
 * starts, and Grant passes `m_skin` on for the trial. The base class calls Grant on the hero's
 * touch and destroys the pickup right after, so whatever Grant begins has to live elsewhere.
 */
#include "objects/offers/trial_offers.h"

#include "core/animation/game_extension.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/animation/figure.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"

namespace stone {

void ObjectAdsSkin::Describe(Schema<ObjectAdsSkin>& schema) {
    schema.Extends<FramedPickup>();
    schema.Field("m_skin", &ObjectAdsSkin::m_skin);
    schema.Field("m_spine", &ObjectAdsSkin::m_spine).Required();
}

void ObjectAdsSkin::OnStart() {
    // Replaces the value that the schema loaded, so it has to come before UpdateSkin reads it.
    m_skin = MainModel::currentSkin();
    UpdateSkin();
    UpdateForm();
}

void ObjectAdsSkin::UpdateSkin() {
    GameExtension::SetSkin(*m_spine, std::to_string(m_skin));
}

void ObjectAdsSkin::Grant() {
    MainController::TrySkin(m_skin, true);
}

void ObjectAdsWeapon::Describe(Schema<ObjectAdsWeapon>& schema) {
    schema.Extends<FramedPickup>();
    schema.Field("m_skin", &ObjectAdsWeapon::m_skin);
    schema.Field("m_spine", &ObjectAdsWeapon::m_spine).Required();
    schema.Field("m_text", &ObjectAdsWeapon::m_text).Required();
}

void ObjectAdsWeapon::OnAuthor() {
    // Stops a wrong id at authoring, before OnStart dresses the figure with it.
    if (!m_spine->HasSkin(GameExtension::GunSkin(m_skin))) Refuse("there is no weapon " + std::to_string(m_skin));
}

void ObjectAdsWeapon::OnStart() {
    UpdateSkin();
    UpdateForm();
    m_text->text = PowerText(m_skin);
}

void ObjectAdsWeapon::UpdateSkin() {
    GameExtension::SetSkin(*m_spine, GameExtension::GunSkin(m_skin));
}

void ObjectAdsWeapon::Grant() {
    MainController::TryWeapon(m_skin, false);
}

void ObjectAdsWeaponPopup::Grant() {
    // Stored first, so that the id is in place when the popup opens.
    MainModel::m_objTryWeaponAds = m_skin;
    MainController::OpenPopup(PopupType::TryWeapon);
    GameController::StopPlayer();
}

}  // namespace stone
