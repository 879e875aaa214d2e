/*
 * Enabling drives both classes: the row's routine activates its pieces, and each piece, once
 * enabled, times its own collider. A touch travels from the piece to its parent row, and from
 * there to the boss.
 */
#include "bosses/attacks/dust_row.h"

#include "bosses/boss.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

constexpr float kPieceInterval = 0.1f;
constexpr float kHarmTime = 0.5f;
constexpr float kLingerTime = 1;

}  // namespace

void ObjectBoss4Trail::Describe(Schema<ObjectBoss4Trail>& schema) {
    schema.Field("m_boss", &ObjectBoss4Trail::m_boss).Required();
    schema.Field("_dusts", &ObjectBoss4Trail::_dusts).Required();
}

void ObjectBoss4Trail::OnCollision(const Collider& other) const {
    // Only death disarms the dust; that of a stopped boss still hurts.
    if (!m_boss->isDead()) m_boss->HurtHero(other);
}

void ObjectBoss4Trail::OnDisable() {
    // Hidden again, the pieces can rise in turn at the next showing.
    for (const auto& dust : _dusts) {
        if (dust) dust->SetActive(false);
    }
}

Routine ObjectBoss4Trail::DelayShowDust() {
    for (const auto& dust : _dusts) {
        dust->SetActive(true);
        co_await Seconds(kPieceInterval);
    }
    // Ten pieces take 1 s to rise, so such a row hides after 2 s.
    co_await Seconds(kLingerTime);
    SetActive(false);
}

void ObjectBoss4Dust::Describe(Schema<ObjectBoss4Dust>& schema) {
    schema.Field("_collider", &ObjectBoss4Dust::_collider).Required();
}

void ObjectBoss4Dust::OnTriggerEnter(Collider& other) {
    Owner().Parent()->Require<ObjectBoss4Trail>().OnCollision(other);
}

Routine ObjectBoss4Dust::DelayDisableCollider() {
    _collider->SetEnabled(true);
    co_await Seconds(kHarmTime);
    _collider->SetEnabled(false);
}

}  // namespace stone
