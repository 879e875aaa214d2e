/*
 * Turns the hero's touch into one opening of the booster draw. The object must first be armed, by
 * its key or from the start, and a touch then leads through Open to ShowDraw, which hands the
 * weapons and reel stops to ChallengeController and destroys the component. While the port mask
 * covers the screen, a routine holds the draw back.
 */
#include "challenge/draw/object_gacha_booster.h"

#include "challenge/challenge_controller.h"
#include "core/game_constant.h"
#include "core/scene_transition.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"

namespace stone {

void ObjectGachaBooster::Describe(Schema<ObjectGachaBooster>& schema) {
    schema.Field("m_keyActive", &ObjectGachaBooster::m_keyActive);
    schema.Field("m_idWeapons", &ObjectGachaBooster::m_idWeapons);
    schema.Field("m_boosterType1", &ObjectGachaBooster::m_boosterType1);
    schema.Field("m_boosterType2", &ObjectGachaBooster::m_boosterType2);
}

void ObjectGachaBooster::OnCreate() {
    m_stateObject = m_keyActive.empty();
    Listen(GameController::triggerEvent, &ObjectGachaBooster::OnActiveObjectGacha);
    Listen(ChallengeController::onTransferPortReadyEvent, &ObjectGachaBooster::OnGachaReady);
}

void ObjectGachaBooster::OnActiveObjectGacha(const std::string& key, bool value) {
    // Arming is one way: once armed, a later false for the same key changes nothing.
    if (key == m_keyActive && !m_stateObject) m_stateObject = value;
}

void ObjectGachaBooster::OnGachaReady(bool active) {
    // The signal counts only if the object is armed when it arrives; one that comes earlier is not
    // remembered.
    if (m_stateObject) m_isReady = active;
}

void ObjectGachaBooster::OnTriggerEnter(Collider& other) {
    if (m_isReady) Open(other);
}

void ObjectGachaBooster::Open(const Collider& other) {
    if (!other.HasTag(GameConstant::TAG_PLAYER) || !m_stateObject || m_opened) return;
    // Set before any waiting, because further contacts during the wait would otherwise start more
    // routines and show the draw again.
    m_opened = true;
    if (SceneTransition::IsPortMaskShown()) {
        // A hero who runs on out of the port passes it under the mask, and gets the draw when the screen is clear.
        Start(IOpenUnderClearScreen());
    } else {
        ShowDraw();
    }
}

Routine ObjectGachaBooster::IOpenUnderClearScreen() {
    while (SceneTransition::IsPortMaskShown()) co_await NextFrame();
    ShowDraw();
}

void ObjectGachaBooster::ShowDraw() {
    ChallengeController::ActiveGacha(true, m_idWeapons, m_boosterType1, m_boosterType2);
    Destroy(this);
}

}  // namespace stone
