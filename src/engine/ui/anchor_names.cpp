/*
 * Turns an authored value into a pair of anchor corners. A list is read as numbers, and other data
 * is looked up by its text in a fixed table, failing with the list of accepted names.
 */
#include "engine/ui/anchor_names.h"

#include "engine/scene/codec.h"

namespace stone {
namespace {

struct NamedAnchors {
    std::string_view name;
    RectTransform::Anchors anchors;
};

// Minimum corner, then maximum, with y at 1 for the top: "stretch-top" runs from (0, 1) to (1, 1),
// the whole width of the top edge.
constexpr NamedAnchors kNames[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
};

}  // namespace

RectTransform::Anchors ReadAnchors(const Data& data) {
    if (data.IsList()) {
        const std::vector<Data>& items = data.Items();
        if (items.size() == 4) return {{items[0].Float(), items[1].Float()}, {items[2].Float(), items[3].Float()}};
        // One point serves as both corners: [0.5, 1] gives the same as "top".
        const auto point = ReadAs<Vec2>(data);
        return {point, point};
    }
    std::string choices;
    for (const auto& [name, anchors] : kNames) {
        if (name == data.Text()) return anchors;
        choices.append(choices.empty() ? "" : ", ").append(name);
    }
    data.Fail("'" + data.Text() + "' is not one of " + choices);
}

}  // namespace stone
