/*
 * Fills and blends poses and finds bones by name; the pose code relies on the order of the Channel
 * enum.
 */
#include "engine/animation/figure_data.h"

namespace stone {

void Pose::AddBone() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // A picture is an index, so it starts at 0 instead of the neutral 1.
        m_values.push_back(Channel{channel} == Channel::Picture ? 0 : Neutral(Channel{channel}));
    }
}

void Pose::BlendTowards(const Pose& other, float weight) {
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        float& value = m_values[i];
        const float goal = other.m_values[i];
        const auto channel = static_cast<Channel>(i % kChannelCount);
        // Hit and Picture come last in the enum. Halfway between pictures 2 and 4 would be an
        // unrelated 3, so they are not blended.
        if (channel >= Channel::Hit) {
            value = goal;
        } else {
            value += weight * (channel == Channel::Turn ? DeltaAngle(value, goal) : goal - value);
        }
    }
}

int FigureData::FindBone(std::string_view boneName) const {
    const auto found = std::ranges::find(bones, boneName, &BoneData::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

}  // namespace stone
