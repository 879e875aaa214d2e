#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/data.h"
#include "engine/base/math.h"

namespace stone {

struct Sprite;

/// What can be animated on a bone. The order groups those that add to the rest pose, multiply it and replace it.
enum class Channel { X, Y, Turn, Scale, ScaleX, ScaleY, Squash, Alpha, Red, Green, Blue, Aim, Hit, Picture, Count };

/// One channel of one bone.
struct Slot {
    int bone = 0;
    Channel channel = Channel::X;
};

/// A value for every slot of a figure.
class Pose {
public:
    /// The value of a channel that changes nothing.
    static float Neutral(Channel channel) { return channel <= Channel::Turn ? 0 : 1; }
    /// What an authored value makes of the rest value.
    static float Combine(Channel channel, float rest, float value) {
        return channel <= Channel::Turn ? rest + value : channel <= Channel::Squash ? rest * value : value;
    }

    void AddBone();
    float& operator[](Slot slot) { return m_values[IndexOf(slot)]; }
    float operator[](Slot slot) const { return m_values[IndexOf(slot)]; }
    /// Turns take the short way round; pictures and hit areas switch at once.
    void BlendTowards(const Pose& other, float weight);

private:
    static constexpr int kChannelCount = static_cast<int>(Channel::Count);
    static int IndexOf(Slot slot) { return slot.bone * kChannelCount + static_cast<int>(slot.channel); }

    std::vector<float> m_values;
};

struct Animation {
    struct Timeline {
        Slot slot;
        Curve curve;
    };

    std::string name;
    float length = 1;
    float mix = 0;
    bool isAlias = false;             ///< Only a second name for another animation.
    std::vector<Timeline> timelines;  ///< Of two for one slot, the later holds.
    std::vector<Cue> cues;
};

struct BoneData {
    std::string name;
    int parent = -1;
    int target = -1;  ///< The bone that it aims at.
    float facing = 0;
    std::vector<Vec2> hitArea;
};

struct Skin {
    std::vector<std::pair<int, const Sprite*>> pictures;
    std::vector<std::pair<Slot, float>> changes;  ///< To the rest pose.
};

/// A figure as authored (docs/formats/figures.md). Lengths are art pixels, with y up.
struct FigureData {
    static constexpr std::string_view kKind = "figures";
    static std::unique_ptr<FigureData> Load(const std::string& name, const Data& data);

    /// -1 when there is none.
    int FindBone(std::string_view boneName) const;

    std::string name;
    std::vector<BoneData> bones;  ///< Back to front; the root is first.
    std::vector<int> solveOrder;  ///< Each bone after its parent and its target.
    Pose rest;
    std::vector<const Sprite*> pictures;  ///< By the value of `Channel::Picture`; null shows nothing.
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace stone
