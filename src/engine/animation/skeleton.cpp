/*
 * Turns a figure's rest pose, its skins and the current tracks into placed, coloured parts. Wear
 * prepares the rest values and pictures, Solve applies the tracks and walks the bones in
 * solveOrder, and SolveBone places each one from parts that are already solved. Wear and Pin clear
 * m_solvedRevision, which forces the next Solve to do its work.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/tracks.h"
#include "engine/render/sprite.h"

namespace stone {
namespace {

/// Keeps a figure that is squashed flat from growing endlessly wide.
constexpr float kFlattest = 0.25f;

}  // namespace

Skeleton::Skeleton(const FigureData& data) : m_data(data), m_pins(data.bones.size()), m_parts(data.bones.size()) {
    Wear({});
}

// Starts again from the figure's data, so skins from an earlier call are gone.
void Skeleton::Wear(const std::vector<const Skin*>& skins) {
    m_rest = m_data.rest;
    m_pictures = m_data.pictures;
    for (const Skin* skin : skins) {
        for (const auto& [picture, sprite] : skin->pictures) m_pictures[picture] = sprite;
        for (const auto& [slot, value] : skin->changes) {
            // Combines with the figure's own rest value, not with m_rest, so a later skin's change
            // replaces an earlier one and does not add to it.
            m_rest[slot] = Pose::Combine(slot.channel, m_data.rest[slot], value);
        }
    }
    m_solvedRevision.reset();
}

void Skeleton::Pin(int bone, std::optional<Vec2> point) {
    m_pins[bone] = point;
    m_solvedRevision.reset();
}

void Skeleton::Solve(const Tracks& tracks) {
    if (m_solvedRevision == tracks.Revision()) return;
    m_solvedRevision = tracks.Revision();

    tracks.Apply(m_rest, m_pose);
    m_bounds = {};
    for (const int bone : m_data.solveOrder) {
        SolveBone(bone);
        if (const Part& part = m_parts[bone]; part.IsSeen()) {
            const Rect box = part.placement.Bounds(part.sprite->box);
            m_bounds = m_bounds.Including(box.min).Including(box.max);
        }
    }
}

void Skeleton::SolveBone(int index) {
    static const Part kFigure;
    const BoneData& bone = m_data.bones[index];
    const Part& parent = bone.parent < 0 ? kFigure : m_parts[bone.parent];
    const auto value = [&](Channel channel) { return m_pose[{index, channel}]; };

    Vec2 position{value(Channel::X), value(Channel::Y)};
    // A pin is given in the figure's space, but the position must be in the parent's.
    if (m_pins[index]) position = parent.placement.Inverse().Point(*m_pins[index]);

    float turn = value(Channel::Turn);
    if (bone.target >= 0) {
        const Vec2 target = parent.placement.Inverse().Point(m_parts[bone.target].placement.origin);
        // Aim is a share of the way from `facing` to the target: 0 ignores the target, and 0.5
        // turns half the angle. It comes on top of the animated turn.
        turn += value(Channel::Aim) * DeltaAngle(bone.facing, (target - position).Angle());
    }

    const float squash = value(Channel::Squash);
    // Squash narrows y and widens x to match: 0.5 gives twice the width at half the height. Below
    // kFlattest the width stops growing, so 0.1 gives four times the width.
    const Vec2 scale{value(Channel::ScaleX) / std::max(squash, kFlattest), value(Channel::ScaleY) * squash};
    const Color color{value(Channel::Red), value(Channel::Green), value(Channel::Blue), Clamp01(value(Channel::Alpha))};

    Part& part = m_parts[index];
    part.placement = parent.placement * Affine::From(position, turn, scale * value(Channel::Scale));
    part.color = parent.color * color;
    part.sprite = m_pictures[static_cast<int>(value(Channel::Picture))];
    part.hits = value(Channel::Hit) != 0;
}

}  // namespace stone
