#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "packer/map_file.h"

namespace stone::packer {

/// Turns the objects of a map into children of its level: each extends a template and overrides what the map says.
class ObjectPlacer {
public:
    explicit ObjectPlacer(Data& level) : m_level(level) {}

    /// The order is kept, except that an object comes after the one that it names as `parent`.
    void Place(const std::vector<const MapObject*>& objects);
    /// Whether an object placed so far is made from a template that has one of these components.
    bool Placed(std::initializer_list<std::string_view> components) const;

private:
    /// An object of the level tree.
    struct Node {
        std::string path;  ///< From the level; empty for the level itself.
        Data inherited;    ///< What it is made from, with every `extends` applied.
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    void Place(const MapObject& object, const Node& parent);
    void ApplyShape(const MapObject& object, const Node& node);
    void ApplyPath(const MapObject& object, const Node& node, const Data& rules);
    void GivePoints(const MapObject& object, const Node& parent, const Data& field);

    /// Nothing while no object of that name is placed.
    std::optional<Node> FindNode(const Data& reference) const;
    void Write(const Node& node, std::string_view property, Data value);
    /// What the map has written there so far, or else what is inherited.
    Data Read(const Node& node, const Data& property);
    Data& DataOf(const Node& node);

    Data& m_level;
    std::map<std::string, Node, std::less<>> m_named;
    std::map<std::string, int> m_counts;
    std::set<std::string, std::less<>> m_components;  ///< What the templates of the objects placed so far hold
};

}  // namespace stone::packer
