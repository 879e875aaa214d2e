/*
 * Builds the children of a level from map objects, each as a set of overrides on the template that
 * its type names. Placing works out an object's transform in level units, converts it to the
 * parent's space, writes the properties to the fields they name, and then lets the template's
 * `map` rules turn a rectangle or path into field values. Properties and shapes share one way in:
 * Locate finds the field in the expanded template, and Reach makes the maps that lead to it in the
 * level. Named objects are remembered with their level transform, so that others can name them as
 * parent.
 */
#include "packer/map_objects.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/scene/codec.h"
#include "engine/scene/tree_builder.h"

namespace stone::packer {
namespace {

using Keys = std::vector<std::string>;

constexpr std::array<std::string_view, 6> kObjectKeys{"tag", "layer", "active", "position", "rotation", "scale"};
/// Properties that say how the object is placed, and are no fields.
constexpr std::array<std::string_view, 6> kPlacingKeys{"parent", "flipX", "flipY", "scale", "rotation", "note"};
constexpr std::array<std::string_view, 9> kShapeRules{"anchor",    "size",    "width", "height",  "path",
                                                      "localPath", "pathKey", "end",   "localEnd"};

template <class List>
bool IsAmong(std::string_view key, const List& list) {
    return std::ranges::find(list, key) != list.end();
}

bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

template <class T>
T ValueOr(const Data& map, std::string_view key, T fallback) {
    const Data* value = map.Find(key);
    return value ? ReadAs<T>(*value) : fallback;
}

/// "a/b" is reached by "children", "a", "children", "b".
Keys KeysOfPath(std::string_view path) {
    Keys keys;
    while (!path.empty()) {
        // A trailing '/' adds no key, so the path "a/b/" of a node gives the same keys as "a/b".
        const std::size_t end = std::min(path.find('/'), path.size());
        keys.insert(keys.end(), {"children", std::string(path.substr(0, end))});
        path.remove_prefix(std::min(end + 1, path.size()));
    }
    return keys;
}

// Null when a key is missing or something on the way is not a map. No keys give the tree itself.
const Data* Follow(const Data& tree, const Keys& keys) {
    const Data* at = &tree;
    for (const std::string& key : keys) at = at && at->IsMap() ? at->Find(key) : nullptr;
    return at;
}

// The counterpart of Follow for writing: each missing key gets an empty map, so even a call whose
// result is not written to can change the tree.
Data& Reach(Data& tree, const Keys& keys, Origin origin) {
    Data* at = &tree;
    for (const std::string& key : keys) {
        Data* next = at->Find(key);
        at = next ? next : &at->Set(key, Data(Data::Kind::Map, origin));
    }
    return *at;
}

/// A rule names one field or a list of them.
std::vector<Data> FieldsOf(const Data& rules, std::string_view rule) {
    const Data* fields = rules.Find(rule);
    if (!fields) return {};
    return fields->IsScalar() ? std::vector{*fields} : fields->Items();
}

Data PathData(const std::vector<Vec2>& points, const Affine& into, Origin origin) {
    Data list(Data::Kind::List, origin);
    for (const Vec2 point : points) list.Push(PointData(into.Point(point), origin));
    return list;
}

/// An object's own components hide those of its children.
void FindOwners(const Data& tree, std::string_view field, const Keys& keys, std::vector<Keys>& found) {
    const auto with = [&keys](const std::string& first, std::string_view second) {
        Keys longer = keys;
        longer.insert(longer.end(), {first, std::string(second)});
        return longer;
    };
    const std::size_t before = found.size();
    for (const auto& [key, value] : tree.Entries()) {
        // What follows a space in a key only tells components of one type apart: "BoxCollider 2"
        // is looked up as "BoxCollider".
        const TypeInfo* type = Registry::Get().Find(key.substr(0, key.find(' ')));
        if (type && type->FindField(field)) found.push_back(with(key, field));
    }
    const Data* children = tree.Find("children");
    // `found` also holds what was found in siblings, hence the comparison with `before`. If two
    // children have the field, both are found, and Locate rejects the name as ambiguous.
    if (found.size() > before || !children) return;
    for (const auto& [name, child] : children->Entries()) FindOwners(child, field, with("children", name), found);
}

/// The keys that lead from an object to what a property names.
Keys Locate(const Data& inherited, std::string_view property, Origin origin) {
    // For "arm/Sprite.color" the leaf is "Sprite.color", and the keys become children, arm,
    // Sprite, color. Without a '/', rfind gives npos, and adding 1 wraps it to 0, so the whole
    // property is the leaf.
    const std::size_t leafStart = property.rfind('/') + 1;
    const std::string_view leaf = property.substr(leafStart);
    Keys keys = KeysOfPath(property.substr(0, leafStart));
    const Data* tree = Follow(inherited, keys);
    if (!tree) origin.Fail(fmt::format("'{}': the template has no such child", property));

    if (const std::size_t dot = leaf.find('.'); dot != std::string_view::npos) {
        keys.insert(keys.end(), {std::string(leaf.substr(0, dot)), std::string(leaf.substr(dot + 1))});
        // Only the component is looked for here, without the last key: a field that the template
        // leaves at its default is not in the tree.
        if (!Follow(inherited, {keys.begin(), keys.end() - 1})) {
            origin.Fail(fmt::format("'{}': the template has no such component", property));
        }
        return keys;
    }
    // Such a key is taken as it stands. A component need only be registered, so a map can add one
    // that the template lacks.
    if (IsAmong(leaf, kObjectKeys) || (IsComponentKey(leaf) && Registry::Get().Find(leaf.substr(0, leaf.find(' '))))) {
        keys.emplace_back(leaf);
        return keys;
    }
    std::vector<Keys> owners;
    FindOwners(*tree, leaf, keys, owners);
    if (owners.empty()) origin.Fail(fmt::format("no component of the template has a field '{}'", leaf));
    if (owners.size() > 1) origin.Fail(fmt::format("several components have a field '{0}': write Component.{0}", leaf));
    return owners.front();
}

}  // namespace

// Works in passes. If B names A as its parent but stands before it, the first pass places A and
// leaves B, and the second places B. A pass that places nothing ends in an error, which also
// catches objects that name each other.
void ObjectPlacer::Place(const std::vector<const MapObject*>& objects) {
    std::vector<const MapObject*> orphans;
    for (const MapObject* object : objects) {
        const Data* parentName = object->properties.Find("parent");
        // Without `parent` this is an empty Node, which stands for the level itself: empty path,
        // no rotation, scale 1.
        if (const std::optional<Node> parent = parentName ? FindNode(*parentName) : Node{}) {
            Place(*object, *parent);
        } else {
            orphans.push_back(object);
        }
    }
    if (orphans.empty()) return;
    if (orphans.size() == objects.size()) {
        const Data& parentName = orphans.front()->properties.At("parent");
        parentName.Fail(fmt::format("there is no object '{}' to be the parent", parentName.Text()));
    }
    Place(orphans);
}

bool ObjectPlacer::Placed(std::initializer_list<std::string_view> components) const {
    return std::ranges::any_of(components, [this](std::string_view name) { return m_components.contains(name); });
}

void ObjectPlacer::Place(const MapObject& object, const Node& parent) {
    const Data& properties = object.properties;
    const Origin origin = object.origin;
    // An object with `field` is not placed at all; it only lends its points to the parent.
    if (const Data* field = properties.Find("field")) return GivePoints(object, parent, *field);

    const std::string kind = object.type.empty() ? "object" : object.type;
    // Unnamed objects are numbered by kind: "coin#1", "coin#2". They are not entered in `m_named`,
    // so they cannot be parents.
    const std::string name = object.name.empty() ? fmt::format("{}#{}", kind, ++m_counts[kind]) : object.name;
    if (name.find('/') != std::string::npos) origin.Fail("a name has no '/' in it");
    const Data* sibling = Follow(DataOf(parent), KeysOfPath(name));
    // An entry without a position only holds overrides that were written for a template's child,
    // so this object may still fill it.
    if (sibling && sibling->Find("position")) origin.Fail(fmt::format("the name '{}' is taken", name));

    Node node{parent.path + name + "/", Data(Data::Kind::Map, origin), object.position};
    Data& data = Reach(DataOf(parent), KeysOfPath(name), origin);
    if (!object.type.empty()) {
        node.inherited.Set("extends", data.Set("extends", Data::Scalar(object.type, origin)));
        node.inherited = ExpandTemplate(node.inherited);
        // Filled from typed objects only; Placed looks here for the components that a level must
        // have.
        for (const auto& [key, value] : node.inherited.Entries()) m_components.insert(key);
    } else if (const Data* child = Follow(parent.inherited, KeysOfPath(name))) {
        // Without a type, the name of a child in the parent's template means that child: the
        // object moves and overrides it instead of adding another.
        node.inherited = *child;
    }

    const Vec2 flips{ValueOr(properties, "flipX", false) ? -1 : 1, ValueOr(properties, "flipY", false) ? -1 : 1};
    const Vec2 size = ValueOr(properties, "scale", ValueOr(node.inherited, "scale", Vec2{1, 1}));
    const Vec2 parentMirror{Sign(parent.scale.x), Sign(parent.scale.y)};
    // The parent's mirroring is cancelled, so the object faces the way it is drawn. Under a parent
    // of scale (-2, 1), an unflipped object gets the local scale (-1, 1) and ends up with (2, 1)
    // in the level.
    const Vec2 localScale = size * flips * object.mirror * parentMirror;
    node.scale = localScale * parent.scale;
    // The property replaces the template's rotation, but either one is added to the rotation that
    // the object has on the map.
    node.rotation = object.rotation + ValueOr(properties, "rotation", ValueOr(node.inherited, "rotation", 0.0f));
    if (const Data* anchor = Follow(node.inherited, {"map", "anchor"})) {
        // Moves the origin from the rectangle's centre to the anchor. With the anchor (0.5, 0) and
        // a size of 4 by 2 the offset is (0, -1), the middle of the lower edge; flipY turns it
        // into (0, 1).
        node.position += ((ReadAs<Vec2>(*anchor) - Vec2{0.5f, 0.5f}) * object.size * flips).Rotated(object.rotation);
    }

    const Affine intoParent = Affine::From(parent.position, parent.rotation, parent.scale).Inverse();
    // A parent mirrored along one axis reverses the sense of rotation: 30 degrees in the level are
    // -30 in it. Mirrored along both, the signs cancel.
    const float localRotation = (node.rotation - parent.rotation) * parentMirror.x * parentMirror.y;
    data.Set("position", PointData(intoParent.Point(node.position), origin));
    // Adding 0.0 turns a negative zero, as 0 times -1 gives, into a plain 0.
    data.Set("rotation", Data::Number(localRotation + 0.0, origin));
    data.Set("scale", PointData(localScale, origin));

    for (const auto& [key, value] : properties.Entries()) {
        if (!IsAmong(key, kPlacingKeys)) Write(node, key, value);
    }
    // Comes after the properties, so a shape rule wins over a property for the same field, and a
    // width or height rule sees the pair that a property has set.
    ApplyShape(object, node);
    // Names are unique among siblings only. If objects under different parents share one, `parent`
    // finds the one placed first.
    if (!object.name.empty()) m_named.try_emplace(name, std::move(node));
}

void ObjectPlacer::ApplyShape(const MapObject& object, const Node& node) {
    const Data* found = node.inherited.Find("map");
    const Data rules = found ? *found : Data();
    for (const auto& [rule, value] : rules.Entries()) {
        if (!IsAmong(rule, kShapeRules))
            value.Fail(fmt::format("'{}' is not one of {}", rule, fmt::join(kShapeRules, ", ")));
    }
    if (object.shape == MapObject::Shape::Path) ApplyPath(object, node, rules);
    if (object.shape != MapObject::Shape::Rectangle) return;

    // Fields are in the object's own units, which its scale enlarges: a rectangle of 6 by 2 at
    // scale 2 gives 3 by 1. The sign is dropped, so mirroring makes no negative size.
    const Vec2 size{object.size.x / std::abs(node.scale.x), object.size.y / std::abs(node.scale.y)};
    for (const Data& field : FieldsOf(rules, "size")) Write(node, field.Text(), PointData(size, object.origin));
    for (const auto& [rule, axis] : {std::pair{"width", &Vec2::x}, {"height", &Vec2::y}}) {
        for (const Data& field : FieldsOf(rules, rule)) {
            const Data before = Read(node, field);
            Vec2 pair = before.IsList() ? ReadAs<Vec2>(before) : Vec2{};
            // Only one half of a pair changes: width 3 makes (1, 5) into (3, 5). A field that
            // holds no list gets the plain number.
            pair.*axis = size.*axis;
            Write(node, field.Text(),
                  before.IsList() ? PointData(pair, object.origin) : Data::Number(size.*axis, object.origin));
        }
    }
}

void ObjectPlacer::ApplyPath(const MapObject& object, const Node& node, const Data& rules) {
    const Affine intoObject = Affine::From(node.position, node.rotation, node.scale).Inverse();
    const Data* pathKey = rules.Find("pathKey");
    bool used = false;
    // `path` and `end` take points in level units, `localPath` and `localEnd` in the object's own
    // space. Each pair is handled alike, and a template may use both.
    for (const auto& [pathRule, endRule, into] :
         {std::tuple{"path", "end", Affine{}}, {"localPath", "localEnd", intoObject}}) {
        const Data points = PathData(object.points, into, object.origin);
        used = used || rules.Find(pathRule) || rules.Find(endRule);
        for (const Data& field : FieldsOf(rules, endRule)) Write(node, field.Text(), points.Items().back());
        for (const Data& field : FieldsOf(rules, pathRule)) {
            if (!pathKey) {
                Write(node, field.Text(), points);
                continue;
            }
            const std::vector<Data> given = Read(node, field).Items();
            Data records(Data::Kind::List, object.origin);
            for (const Data& point : points.Items()) {
                // Each point gets a copy of the record at its index, and points beyond the last
                // record repeat that one: 5 points over 3 records use 0, 1, 2, 2, 2. With no
                // records the subtraction wraps around, but then the index is not used.
                const std::size_t index = std::min(records.Items().size(), given.size() - 1);
                records.Push(given.empty() ? Data(Data::Kind::Map, object.origin) : given[index])
                    .Set(pathKey->Text(), point);
            }
            Write(node, field.Text(), std::move(records));
        }
    }
    if (!used)
        object.origin.Fail(fmt::format("'{}' takes no path: its template has no such rule under 'map'", object.type));
}

// The points stay in level units, whatever the parent's transform. A path gives its whole list,
// other shapes a single point.
void ObjectPlacer::GivePoints(const MapObject& object, const Node& parent, const Data& field) {
    if (parent.path.empty()) field.Fail("'field' needs a 'parent' whose field it is");
    const Data points = PathData(object.points, {}, object.origin);
    Write(parent, field.Text(), object.shape == MapObject::Shape::Path ? points : points.Items().front());
}

std::optional<ObjectPlacer::Node> ObjectPlacer::FindNode(const Data& reference) const {
    const Keys keys = KeysOfPath(reference.Text());
    // Keys alternate between "children" and a name, so `keys[1]` is the first name and a reference
    // without '/' has two keys.
    const auto named = keys.empty() ? m_named.end() : m_named.find(keys[1]);
    if (named == m_named.end()) return {};
    Node node = named->second;
    if (keys.size() == 2) return node;

    // The children that the map has added or moved count too, so the whole tree is expanded as it stands.
    const std::size_t top = node.path.find('/');
    const Data whole = ExpandTemplate(*Follow(m_level, KeysOfPath(node.path.substr(0, top))));
    const Data* tree = Follow(whole, KeysOfPath(node.path.substr(top + 1)));
    for (std::size_t i = 3; i < keys.size(); i += 2) {
        tree = Follow(*tree, KeysOfPath(keys[i]));
        // The child may belong to an object that is still waiting, so this is no error yet: Place
        // tries again in its next pass.
        if (!tree) return {};
        const Data& child = *tree;
        node.path += keys[i] + "/";
        node.position =
            Affine::From(node.position, node.rotation, node.scale).Point(ValueOr(child, "position", Vec2{}));
        // Undoes what Place does for a mirrored parent: the child's rotation counts backwards when
        // just one axis is negative.
        node.rotation += ValueOr(child, "rotation", 0.0f) * Sign(node.scale.x * node.scale.y);
        node.scale = node.scale * ValueOr(child, "scale", Vec2{1, 1});
    }
    node.inherited = *tree;
    return node;
}

void ObjectPlacer::Write(const Node& node, std::string_view property, Data value) {
    Keys keys = Locate(node.inherited, property, value.Where());
    const std::string last = std::move(keys.back());
    keys.pop_back();
    // Only the level is changed; `node.inherited` keeps the template's values, which is why Read
    // has to look in the level first.
    Data& owner = Reach(DataOf(node), keys, value.Where());
    owner.Set(last, std::move(value));
}

Data ObjectPlacer::Read(const Node& node, const Data& property) {
    const Keys keys = Locate(node.inherited, property.Text(), property.Where());
    const Data* value = Follow(DataOf(node), keys);
    if (!value) value = Follow(node.inherited, keys);
    return value ? *value : Data();
}

Data& ObjectPlacer::DataOf(const Node& node) {
    // The path is walked anew on each call, and an empty one gives the level itself. A template's
    // child that the map has not touched yet gets an empty map here.
    return Reach(m_level, KeysOfPath(node.path), node.inherited.Where());
}

}  // namespace stone::packer
