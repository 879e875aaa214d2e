/*
 * Raises one piece on each side per wave, then switches their colliders off while the pieces stay
 * in view. Pieces that belong to the anchors are reused, so they are hidden again by a second
 * routine and by a final sweep; clones are destroyed on a timer instead.
 */
#include "bosses/attacks/ground_waves.h"

#include <algorithm>

#include "core/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"

namespace stone {
namespace {

constexpr float kHarmTime = 0.1f;
constexpr float kPauseTime = 0.1f;
constexpr float kLingerTime = 1;
constexpr float kHideInterval = 0.5f;
constexpr float kCloneLifetime = 0.7f;

}  // namespace

void GroundWaves::Describe(Schema<GroundWaves>& schema) {
    schema.Field("m_trailLeft", &GroundWaves::m_trailLeft).Required();
    schema.Field("m_trailRight", &GroundWaves::m_trailRight).Required();
    schema.Field("m_trailSfx", &GroundWaves::m_trailSfx);
    schema.Field("m_audioExplode", &GroundWaves::m_audioExplode).Required();
    schema.Field("m_amountOfWave", &GroundWaves::m_amountOfWave);
    schema.Field("m_hearingDistance", &GroundWaves::m_hearingDistance);
}

void GroundWaves::OnAuthor() {
    // Pieces are fetched by wave number, so an anchor with too few children would fail in the
    // middle of a fight. Clones need no children.
    if (!m_trailSfx && std::min(m_trailLeft->ChildCount(), m_trailRight->ChildCount()) < m_amountOfWave) {
        Refuse("each anchor needs a child for every wave");
    }
}

Routine GroundWaves::IShowTrail() {
    // Restarting also ends the hiding left from an earlier landing, which would otherwise hide
    // pieces of this one.
    if (!m_trailSfx) Restart(m_hiding, IHideTrail());
    for (int i = 0; i < m_amountOfWave; ++i) {
        const Ref<Object> left = Erupt(*m_trailLeft, i);
        const Ref<Object> right = Erupt(*m_trailRight, i);
        GameController::ShakeCamera();
        co_await Seconds(kHarmTime);
        if (left) left->Require<Collider>().SetEnabled(false);
        if (right) right->Require<Collider>().SetEnabled(false);
        co_await Seconds(kPauseTime);
    }
    // Five waves take 1 s, so the sweep comes at 2 s, before the hiding routine reaches the fifth
    // pair at 2.5 s.
    co_await Seconds(kLingerTime);
    // Clones remove themselves, and by now may be those of a later landing.
    if (!m_trailSfx) HideTrail();
}

void GroundWaves::Halt() {
    StopAllRoutines();
    // Clones are children of the anchors too, so they vanish at once and are destroyed when their
    // time is up.
    HideTrail();
}

Object& GroundWaves::Erupt(Object& anchor, int index) {
    Object& piece = m_trailSfx ? CreateTrail(anchor, index) : anchor.ChildAt(index);
    // The last eruption of a reused piece left its collider off.
    piece.Require<Collider>().SetEnabled(true);
    piece.SetActive(true);
    if (m_hearingDistance > 0) {
        SoundManager::PlaySound3D(m_audioExplode, m_hearingDistance, false, piece.Position());
    } else {
        SoundManager::PlaySound(m_audioExplode);
    }
    return piece;
}

Object& GroundWaves::CreateTrail(Object& anchor, int index) {
    Object& piece = Clone(m_trailSfx, &anchor);
    // Wave 0 stands at -0.5 and wave 3 at -3.5.
    piece.SetLocalPosition({-0.5f - static_cast<float>(index), 0});
    Destroy(piece, kCloneLifetime);
    return piece;
}

Routine GroundWaves::IHideTrail() {
    for (int i = 0; i < m_amountOfWave; ++i) {
        co_await Seconds(kHideInterval);
        m_trailLeft->ChildAt(i).SetActive(false);
        m_trailRight->ChildAt(i).SetActive(false);
    }
}

void GroundWaves::HideTrail() {
    for (Object* piece : m_trailLeft->Children()) piece->SetActive(false);
    for (Object* piece : m_trailRight->Children()) piece->SetActive(false);
}

}  // namespace stone
