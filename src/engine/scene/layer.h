#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace stone {

/// The collision layer of an object. The "layers" record of the configuration lists them and says which meet.
class Layer {
public:
    static constexpr int kCapacity = 32;

    /// The layer "default".
    Layer() = default;
    explicit Layer(std::string_view name);

    int Index() const { return m_index; }
    std::string_view Name() const;
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t m_index = 0;
};

class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) Add(Layer(name));
    }
    static LayerMask All() {
        LayerMask mask;
        mask.m_bits = ~0U;
        return mask;
    }

    void Add(Layer layer) { m_bits |= 1U << layer.Index(); }
    bool Contains(Layer layer) const { return (m_bits >> layer.Index() & 1U) != 0; }
    std::uint32_t Bits() const { return m_bits; }
    bool operator==(const LayerMask&) const = default;

private:
    std::uint32_t m_bits = 0;
};

}  // namespace stone
