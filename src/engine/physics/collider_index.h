#pragma once

#include <array>
#include <bit>
#include <memory>
#include <vector>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/native.h"
#include "engine/physics/presence.h"

namespace stone {

/// Knows where the colliders of the scene are. Each layer has its own tree, so that a query pays only for the layers
/// that it asks about, and a collider that stands still costs one comparison.
class ColliderIndex {
public:
    /// Does nothing for a collider that is already there.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Makes the colliders of a tree look for their body again.
    static void ForgetBodies(Object& root);

    /// Catches up with what was moved, reshaped or re-parented on these layers.
    void Refresh(LayerBits layers);
    /// Refreshes all layers. The list holds until the next call on the index.
    const std::vector<Presence*>& FindChanged();

    /// Visits the live pieces that may lie in the box, as of the last refresh.
    template <class Visit>
    void Query(const Rect& box, LayerBits layers, Visit visit) const {
        struct Visitor {
            bool QueryCallback(int node) {
                const auto& proxy = *static_cast<const Presence::Proxy*>(tree.GetUserData(node));
                if (proxy.presence->live) visit(proxy);
                return true;
            }
            const b2DynamicTree& tree;
            Visit& visit;
        };
        for (; layers != 0; layers &= layers - 1) {
            Visitor visitor{m_layers[std::countr_zero(layers)].tree, visit};
            visitor.tree.Query(&visitor, ToNative(box));
        }
    }

private:
    struct Shelf {
        b2DynamicTree tree;
        std::vector<std::unique_ptr<Presence>> members;
    };

    void Shelve(std::unique_ptr<Presence> presence);
    std::unique_ptr<Presence> Unshelve(Presence& presence);
    /// False when the presence has left its slot.
    bool Refresh(Presence& presence);
    void PlaceProxies(Presence& presence);
    void DropProxies(Presence& presence);

    std::array<Shelf, Layer::kCapacity> m_layers;
    std::vector<Presence*> m_changed;
    std::uint32_t m_lastId = 0;
};

}  // namespace stone
