/*
 * Keeps a presence for each collider that has joined, shelved by layer, with a Box2D tree per
 * layer that holds one proxy for each convex piece. Moves are not reported here: `Refresh`
 * compares the placement stamp and revision with those last seen, and brings layer, body and boxes
 * up to date. A shelf owns its presences, while the collider holds a plain pointer back, which
 * `Remove` and `Refresh` clear before the presence goes.
 */
#include "engine/physics/collider_index.h"

namespace stone {

namespace {

// `Add` asks this only for triggers, so the collider does not count as its own solid sibling.
bool SharesObjectWithSolid(const Collider& collider) {
    return std::ranges::any_of(collider.Owner().Components(), [](const auto& component) {
        const auto* sibling = dynamic_cast<const Collider*>(component.get());
        return sibling && !sibling->IsTrigger();
    });
}

// Looks for the body only when the chain of parents differs from the remembered one. With lineage
// A, B and B still at the top, the walk runs out of parents exactly at the last entry, and the old
// body stands. A shorter, longer or emptied chain falls through to a new search.
void FindBody(Presence& presence) {
    const Object* const owner = &presence.collider->Owner();
    const Object* object = owner;
    for (const Object* known : presence.lineage) {
        if (known != object) break;
        object = object->Parent();
        if (!object && known == presence.lineage.back()) return;
    }
    presence.lineage.clear();
    for (object = owner; object; object = object->Parent()) presence.lineage.push_back(object);
    presence.body = presence.collider->Body();
}

}  // namespace

void ColliderIndex::Add(Collider& collider) {
    if (collider.m_presence) return;
    auto presence = std::make_unique<Presence>();
    presence->collider = collider;
    presence->id = ++m_lastId;
    presence->hiddenFromCasts = collider.IsTrigger() && SharesObjectWithSolid(collider);
    collider.m_presence = presence.get();
    Shelve(std::move(presence));
}

void ColliderIndex::Remove(Collider& collider) {
    if (collider.m_presence) Unshelve(*std::exchange(collider.m_presence, nullptr));
}

void ColliderIndex::ForgetBodies(Object& root) {
    for (const Collider* collider : root.GetAllInChildren<Collider>()) {
        if (!collider->m_presence) continue;
        // An empty lineage makes `FindBody` search again, and revision 0, which a collider's own
        // count starts above, makes the next `Refresh` get that far.
        collider->m_presence->lineage.clear();
        collider->m_presence->revision = 0;
    }
}

void ColliderIndex::Refresh(LayerBits layers) {
    // Each round clears the lowest set bit: 0b0110 visits layers 1 and 2.
    for (; layers != 0; layers &= layers - 1) {
        const auto& members = m_layers[std::countr_zero(layers)].members;
        for (std::size_t slot = 0; slot < members.size();) {
            // When a presence leaves its slot, the last member has been swapped in, so the same
            // slot is looked at again.
            if (Refresh(*members[slot])) ++slot;
        }
    }
}

const std::vector<Presence*>& ColliderIndex::FindChanged() {
    Refresh(~LayerBits{});
    m_changed.clear();
    for (const Shelf& shelf : m_layers) {
        for (const auto& presence : shelf.members) {
            if (presence->changed) m_changed.push_back(presence.get());
        }
    }
    return m_changed;
}

void ColliderIndex::Shelve(std::unique_ptr<Presence> presence) {
    presence->layer = presence->collider->GetLayer();
    auto& members = m_layers[presence->layer.Index()].members;
    presence->slot = members.size();
    members.push_back(std::move(presence));
}

std::unique_ptr<Presence> ColliderIndex::Unshelve(Presence& presence) {
    // Has to come while `layer` still names the old shelf, since the proxies are destroyed in that
    // shelf's tree.
    DropProxies(presence);
    auto& members = m_layers[presence.layer.Index()].members;
    const std::size_t slot = presence.slot;
    std::swap(members[slot], members.back());
    members[slot]->slot = slot;
    std::unique_ptr<Presence> taken = std::move(members.back());
    members.pop_back();
    return taken;
}

bool ColliderIndex::Refresh(Presence& presence) {
    // Colliders join as soon as they are built, so that creation hooks can cast at them; some are never enabled.
    Collider* collider = presence.collider;
    if (!collider || !collider->IsEnabled() || !collider->Owner().IsActive()) {
        if (collider) collider->m_presence = nullptr;
        // The returned owner is dropped here, which destroys the presence; it must not be touched
        // afterwards.
        Unshelve(presence);
        return false;
    }

    bool sameSlot = true;
    const std::uint32_t stamp = collider->Owner().PlacementStamp();
    if (presence.stamp != stamp || presence.revision != collider->m_revision) {
        presence.stamp = stamp;
        presence.revision = collider->m_revision;
        presence.changed = true;
        sameSlot = presence.layer == collider->GetLayer();
        // The same `Presence` object changes shelves, so the reference stays valid; it arrives
        // without proxies, and `PlaceProxies` makes them in the new tree.
        if (!sameSlot) Shelve(Unshelve(presence));
        FindBody(presence);
        PlaceProxies(presence);
    }
    // A body that starts or stops being simulated marks the presence as changed, even when nothing
    // has moved.
    const bool live = !presence.body || presence.body->IsSimulated();
    presence.changed |= std::exchange(presence.live, live) != live;
    return sameSlot;
}

void ColliderIndex::PlaceProxies(Presence& presence) {
    b2DynamicTree& tree = m_layers[presence.layer.Index()].tree;
    const std::vector<Convex>& pieces = presence.collider->Pieces();
    if (presence.proxies.size() == pieces.size()) {
        for (const auto& proxy : presence.proxies) {
            tree.MoveProxy(proxy.node, ToNative(pieces[proxy.index].Bounds()), b2Vec2_zero);
        }
        return;
    }
    DropProxies(presence);
    // Sized before the loop, because the tree is given pointers to these entries, and growing the
    // vector later could move them.
    presence.proxies.resize(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        presence.proxies[i] = {&presence, i, tree.CreateProxy(ToNative(pieces[i].Bounds()), &presence.proxies[i])};
    }
}

void ColliderIndex::DropProxies(Presence& presence) {
    for (const auto& proxy : presence.proxies) m_layers[presence.layer.Index()].tree.DestroyProxy(proxy.node);
    presence.proxies.clear();
}

}  // namespace stone
