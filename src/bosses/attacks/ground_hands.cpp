/*
 * Gives each hand a routine of its own, which lists the hand in `m_bullet` while it erupts and
 * takes it off before it sinks. `Halt` and `Freeze` empty that list, so they touch only hands that
 * have not begun to sink.
 */
#include "bosses/attacks/ground_hands.h"

#include "engine/animation/figure.h"
#include "engine/animation/followers.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

void GroundHands::Describe(Schema<GroundHands>& schema) {
    schema.Field("m_hand", &GroundHands::m_hand).Required();
    schema.Field("m_animErupt", &GroundHands::m_animErupt);
    schema.Field("m_animRetreat", &GroundHands::m_animRetreat);
    schema.Field("m_timeLinger", &GroundHands::m_timeLinger);
}

Routine GroundHands::IHand(Vec2 position) {
    const Ref<Object> hand = Clone(m_hand, Owner().Parent(), position);
    m_bullet.push_back(hand);
    hand->SetActive(true);

    const Ref<Figure> figure = hand->GetInChildren<Figure>();
    co_await figure->Play(m_animErupt);
    // Hands that vanished by other means are swept out along with this one.
    std::erase_if(m_bullet, [&hand](const Ref<Object>& other) { return !other || other == hand; });
    // The hand may have been destroyed during the wait, and its figure with it.
    if (!figure) co_return;
    figure->Play(m_animRetreat);
    // The removal is scheduled rather than awaited, so stopping the routines cannot strand a
    // sinking hand.
    Destroy(hand, figure->Length(m_animRetreat) + m_timeLinger);
}

void GroundHands::Halt() {
    StopAllRoutines();
    for (const Ref<Object>& hand : std::exchange(m_bullet, {})) {
        if (!hand) continue;
        hand->SetActive(false);
        Destroy(hand);
    }
}

void GroundHands::Freeze() {
    StopAllRoutines();
    for (const Ref<Object>& hand : std::exchange(m_bullet, {})) {
        if (!hand) continue;
        // A follower would switch its collider on again.
        for (BoxFollower* follower : hand->GetAllInChildren<BoxFollower>()) follower->SetEnabled(false);
        for (Collider* box : hand->GetAllInChildren<Collider>()) box->SetEnabled(false);
    }
}

}  // namespace stone
