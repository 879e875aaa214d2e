/*
 * Keeps a map of the pairs that touch, keyed by the ids of their presences, and turns it into
 * hooks. AddSolid and FindOverlaps mark pairs as touching; Deliver uses up the marks, ends the
 * pairs without one and continues the others, so both have to run before it in a step. Hooks may
 * change the map, which is why keys are gathered first and each pair is looked up again.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/collision.h"

namespace stone {

namespace {

/// Two solids are the solver's business, and the parts of one thing do not meet each other.
bool CanOverlap(const Presence& a, const Presence& b) {
    if (!a.collider->IsTrigger() && !b.collider->IsTrigger()) return false;
    // The null test lets two colliders without a body meet; otherwise their equal null bodies
    // would count as one.
    return &a.collider->Owner() != &b.collider->Owner() && (!a.body || a.body.Get() != b.body.Get());
}

}  // namespace

void Contacts::AddSolid(Presence& a, Presence& b, Vec2 point, Vec2 normal) {
    Pair& pair = Touch(a, b);
    pair.solid = true;
    pair.point = point;
    // Touch files the pair under the lower id first, so for ids 7 and 3 the normal is flipped to
    // point from 3 to 7.
    pair.normal = a.id < b.id ? normal : -normal;
}

void Contacts::FindOverlaps(std::span<Presence* const> changed, const ColliderIndex& index, const LayerMatrix& matrix) {
    const auto isStill = [](const Side& side) { return side.presence && !side.presence->changed; };
    for (auto& [key, pair] : m_pairs) {
        // Has to come before the loop below, which clears the changed flags that isStill reads.
        pair.resting = pair.resting && std::ranges::all_of(pair.sides, isStill);
        pair.touching |= pair.resting;
    }
    for (Presence* presence : changed) {
        if (presence->live) FindOverlapsOf(*presence, index, matrix.MetBy(presence->layer));
        presence->changed = false;
        presence->sweepStart.reset();
        // The place where the next sweep begins. A presence that is not live gets none, so it does
        // not sweep across the gap when it returns.
        if (presence->live && presence->collider->IsSwept()) presence->sweepStart = presence->collider->Position();
    }
}

void Contacts::FindOverlapsOf(Presence& presence, const ColliderIndex& index, LayerBits layers) {
    const Vec2 travel = presence.sweepStart ? presence.collider->Position() - *presence.sweepStart : Vec2{};
    for (const Convex& piece : presence.collider->Pieces()) {
        const Rect bounds = piece.Bounds();
        // Covers the whole way from the start: a box at x 4 to 5 that travelled 3 asks for 1 to 5.
        const Rect reach = bounds.Including(bounds.min - travel).Including(bounds.max - travel);
        index.Query(reach, layers, [&](const Presence::Proxy& proxy) {
            Presence& other = *proxy.presence;
            if (!CanOverlap(presence, other)) return;
            if (Overlap(piece, proxy.Piece())) Touch(presence, other).resting = true;
            if (travel == Vec2{}) return;

            const auto impact = Sweep(piece.Moved(-travel), travel.Normalized(), travel.Length(), proxy.Piece());
            // Distance 0 means that the two overlapped at the start; a pair that has been left
            // behind is not touched again here and can end.
            if (!impact || impact->distance == 0) return;
            float& sweep = Touch(presence, other).sweep;
            sweep = sweep > 0 ? std::min(sweep, impact->distance) : impact->distance;
        });
    }
}

void Contacts::Deliver() {
    std::vector<Key> ended;
    std::vector<std::pair<float, Key>> touching;
    for (auto& [key, pair] : m_pairs) {
        if (std::exchange(pair.touching, false)) {
            touching.emplace_back(std::exchange(pair.sweep, 0), key);
        } else {
            ended.push_back(key);
        }
    }
    std::ranges::sort(touching);

    // Any hook may end any pair, so each is looked up afresh.
    for (const Key& key : ended) End(key);
    for (const auto& [sweep, key] : touching) Continue(key);
}

void Contacts::EndAllOf(const Collider& collider) {
    std::vector<Key> keys;
    for (const auto& [key, pair] : m_pairs) {
        if (pair.sides[0].collider == &collider || pair.sides[1].collider == &collider) keys.push_back(key);
    }
    for (const Key& key : keys) End(key, &collider);
}

Contacts::Pair& Contacts::Touch(Presence& a, Presence& b) {
    if (a.id > b.id) return Touch(b, a);
    const auto [entry, isNew] = m_pairs.try_emplace({a.id, b.id});
    Pair& pair = entry->second;
    // Only a new pair gets its sides; refilling them would lose who has already been told of the
    // enter.
    if (isNew) pair.sides = {Side{a, a.collider}, Side{b, b.collider}};
    pair.touching = true;
    return pair;
}

void Contacts::Continue(Key key) {
    const auto isPresent = [](const Side& side) {
        return side.presence && (!side.presence->body || side.presence->body->IsSimulated());
    };
    // Once one side has been told, so is the other, even if that hook has switched a collider off.
    for (const int side : {0, 1}) {
        const auto entry = m_pairs.find(key);
        if (entry == m_pairs.end() || (side == 0 && !std::ranges::all_of(entry->second.sides, isPresent))) return;
        // Set before the hook runs, so that a side whose hook ends the pair gets its exit, while a
        // side not yet told gets neither.
        const bool entered = std::exchange(entry->second.sides[side].entered, true);
        Tell(entry->second, side, entered ? Physics::Phase::Stay : Physics::Phase::Enter);
    }
}

void Contacts::End(Key key, const Collider* dying) {
    // Taken out before any hook runs, so a nested End of the same key finds nothing and no exit is
    // sent twice.
    const auto entry = m_pairs.extract(key);
    if (!entry) return;
    for (const int side : {0, 1}) {
        const Side& told = entry.mapped().sides[side];
        if (told.entered && told.collider != dying) Tell(entry.mapped(), side, Physics::Phase::Exit);
    }
}

void Contacts::Tell(const Pair& pair, int side, Physics::Phase phase) {
    const Ref<Collider> own = pair.sides[side].collider;
    const Ref<Collider> other = pair.sides[1 - side].collider;
    if (!own || !other) return;
    const Collision contact{*other, *own, pair.point, side == 0 ? -pair.normal : pair.normal};
    // Read before the first hook, which may erase the pair.
    const bool solid = pair.solid;
    const Ref<RigidBody> body = solid ? own->Body() : nullptr;

    Physics::Notify(own->Owner(), phase, contact, solid);
    if (body && own && &body->Owner() != &own->Owner()) Physics::Notify(body->Owner(), phase, contact, solid);
}

}  // namespace stone
