/*
 * Takes a level coin from waiting, through flight, to collection. While `m_stop` is set it neither
 * flies by itself nor reacts to triggers. The touch of a magnet gives it a target to fly to, and
 * the touch of a collector ends it in DoTrigger.
 */
#include "objects/pickups/object_coin.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "level/floating_text.h"
#include "level/game_controller.h"

namespace stone {
namespace {

// From 10 units away a coin moves 2, then 1.6, then 1.28, so it slows down as it gets near.
constexpr float kPullShare = 0.2f;  // Of the way that is left
constexpr float kTextRise = 1.5f;   // Above the coin's origin

bool Collects(const Collider& other) {
    // A pet counts only while its magnet is on; any other collider has to be the hero.
    if (!other.HasTag(GameConstant::TAG_PET)) return other.HasTag(GameConstant::TAG_PLAYER);
    const auto* pet = other.Get<CoinCollector>();
    return pet && pet->isMagnet();
}

}  // namespace

void ObjectCoin::Describe(Schema<ObjectCoin>& schema) {
    schema.Field("m_effect", &ObjectCoin::m_effect).Required();
    schema.Field("m_text", &ObjectCoin::m_text).Required();
}

void ObjectCoin::Pull(Object& coin, Vec2 magnet) {
    coin.SetPosition(Lerp(coin.Position(), magnet, kPullShare));
}

void ObjectCoin::OnCreate() {
    // A coin created during play is live at once; one created earlier waits for readyPlayEvent or
    // EnemyCoinDrop.
    m_stop = !MainModel::playBegun;
    Listen(GameController::activeCoinEvent, &ObjectCoin::OnActive);
    Listen(GameController::readyPlayEvent, &ObjectCoin::OnReadyPlay);
}

void ObjectCoin::OnUpdate() {
    if (m_target && !m_stop) Pull(Owner(), m_target->Position());
}

void ObjectCoin::OnTriggerEnter(Collider& other) {
    if (m_stop) return;
    if (other.HasTag(GameConstant::TAG_MAGNET) && !m_target) m_target = other.Owner();
    if (Collects(other)) DoTrigger();
}

void ObjectCoin::DoTrigger() {
    SoundManager::PlaySound("collect_coin");
    // Keeps a second trigger from collecting the coin again before it is gone.
    m_stop = true;

    Object& holder = *m_effect->Owner().Parent();
    // Becomes a sibling of the coin, so that the effect plays on after the coin is destroyed. The
    // text is moved out below for the same reason.
    holder.SetParent(Owner().Parent(), Keep::LocalPlacement);
    holder.SetPosition(Position());
    holder.SetActive(true);
    m_effect->completeEvent.Add(&holder, [&holder] { Destroy(holder); });

    m_text->text = "+" + std::to_string(GameConstant::COIN_RATIO);
    m_text->Owner().SetParent(Owner().Parent());
    m_text->Owner().SetLocalRotation(0);
    m_text->SetActive(true);
    FloatUpTo(*m_text, Position().y + kTextRise);

    GameController::UpdateCoin(1);
    Destroy(this);
}

}  // namespace stone
