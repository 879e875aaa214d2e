/*
 * Fills the table of meeting layers, once; while the record is missing, a later call tries again.
 */
#include "engine/physics/layer_matrix.h"

#include "engine/scene/codec.h"

namespace stone {

void LayerMatrix::Load() {
    const Data* layers = m_loaded ? nullptr : Assets::Get().FindData("config", "layers");
    if (!layers) return;
    for (const auto& [name, others] : layers->Entries()) {
        const Layer layer(name);
        for (const Layer other : ReadAs<std::vector<Layer>>(others)) {
            // Both directions are set, so one mention is enough: layer 2 listing layer 5 sets bit
            // 5 for 2 and bit 2 for 5.
            m_met[layer.Index()] |= 1U << other.Index();
            m_met[other.Index()] |= 1U << layer.Index();
        }
    }
    m_loaded = true;
}

}  // namespace stone
