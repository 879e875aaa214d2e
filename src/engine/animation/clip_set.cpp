/*
 * Turns authored clip data into a ClipSet, one Clip for each entry. Load walks an entry's lines;
 * what is not the length, the loop flag or the events goes to AddTimelines, which resolves paths
 * and channel and has ParseCurve read the values. Timelines refer to objects by index into the one
 * path list of the set, so that list may only grow at its end.
 */
#include "engine/animation/clip_set.h"

#include <algorithm>

#include <fmt/core.h>

namespace stone {
namespace {

using Property = Clip::Property;

/// A channel that moves several properties has a row for each.
constexpr std::pair<std::string_view, Property> kChannels[] = {
    {"x", Property::X},          {"y", Property::Y},        {"turn", Property::Turn}, {"scale", Property::ScaleX},
    {"scale", Property::ScaleY}, {"sx", Property::ScaleX},  {"sy", Property::ScaleY}, {"alpha", Property::Alpha},
    {"tint", Property::Red},     {"tint", Property::Green}, {"tint", Property::Blue}, {"active", Property::Active},
};

Curve ParseCurve(std::string_view text, Property property, float length) {
    // The enum order matters: X, Y and Turn are centred on 0, whatever follows them on 1.
    Curve::Notation notation{length, property <= Property::Turn ? 0.0f : 1.0f, property == Property::Active};
    // A tint's text is read three times, and each reading keeps one part of the colour: Green, for
    // instance, is part 1.
    if (property >= Property::Red && property <= Property::Blue) {
        const int part = static_cast<int>(property) - static_cast<int>(Property::Red);
        notation.value = [part](std::string_view word) { return RequireColorPart(word, part); };
    }
    return Curve::Parse(text, notation);
}

void AddTimelines(ClipSet& set, Clip& clip, std::string_view key, std::string_view text) {
    auto [paths, channel] = SplitTimelineKey(key);
    if (paths.empty()) paths.emplace_back();
    const std::size_t before = clip.timelines.size();
    for (const std::string_view path : paths) {
        // When the path is new, its index is the old size, which is where emplace_back puts it.
        const std::size_t index = std::ranges::find(set.paths, path) - set.paths.begin();
        if (index == set.paths.size()) set.paths.emplace_back(path);
        // There is no early exit, since "scale" matches two rows: with two paths it adds four
        // timelines.
        for (const auto& [name, property] : kChannels) {
            if (name == channel) clip.timelines.push_back({index, property, ParseCurve(text, property, clip.length)});
        }
    }
    if (clip.timelines.size() == before) throw NotationError(fmt::format("'{}' is not a channel", channel));
}

}  // namespace

std::unique_ptr<ClipSet> ClipSet::Load(const std::string& name, const Data& data) {
    auto set = std::make_unique<ClipSet>();
    set->name = name;
    for (const auto& [clipName, lines] : data.Entries()) {
        Clip& clip = set->clips[clipName];
        clip.name = clipName;
        // The length is read ahead of the other lines, whatever their order, because key and cue
        // times are divided by it.
        clip.length = ReadLength(lines, clip.length);
        for (const auto& [key, line] : lines.Entries()) {
            ReadLine(line, [&] {
                if (key == "loop") {
                    clip.loops = line.Bool();
                } else if (key == "events") {
                    clip.cues = ParseCues(line.Text(), clip.length);
                } else if (key != "length") {
                    AddTimelines(*set, clip, key, line.Text());
                }
            });
        }
    }
    return set;
}

}  // namespace stone
