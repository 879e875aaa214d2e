#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/layer.h"

namespace stone {

/// A set of layers, by index.
using LayerBits = std::uint32_t;

/// Which layers meet.
class LayerMatrix {
public:
    /// Reads the "layers" record once the library has it. Until then everything meets.
    void Load();

    LayerBits MetBy(Layer layer) const { return m_loaded ? m_met[layer.Index()] : ~LayerBits{}; }
    bool Meet(Layer a, Layer b) const { return (MetBy(a) >> b.Index() & 1U) != 0; }

private:
    std::array<LayerBits, Layer::kCapacity> m_met{};
    bool m_loaded = false;
};

}  // namespace stone
