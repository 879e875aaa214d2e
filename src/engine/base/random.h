#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/current.h"
#include "engine/base/math.h"

namespace stone {

/// A small generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : m_state(seed) {}

    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high);

private:
    std::uint64_t Next();

    std::uint64_t m_state;
};

/// The random source of the game's rules. Pure decoration draws from a stream of its own, so that it cannot change a
/// run.
class Random : public Current<Random> {
public:
    explicit Random(std::uint64_t seed) : m_stream(seed) {}

    static int Range(int low, int high) { return Get().m_stream.Range(low, high); }
    static float Range(float low, float high) { return Get().m_stream.Range(low, high); }
    static float Value() { return Range(0.0f, 1.0f); }
    static Vec2 InUnitCircle();

    /// The list must not be empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    RandomStream m_stream;
};

}  // namespace stone
