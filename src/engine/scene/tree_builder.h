#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/assets/data.h"

namespace stone {

class Component;
class Object;

/// What `Component::Refuse` throws; the builder adds the place.
class TemplateRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An authored object with everything that it and its children extend merged in.
Data ExpandTemplate(const Data& object);

/// Turns an authored object tree into a template, in two passes so that references can point anywhere.
/// Throws an `AssetError` at the first fault.
class TreeBuilder {
public:
    explicit TreeBuilder(const Data& object) : m_tree(ExpandTemplate(object)) {}

    std::unique_ptr<Object> BuildObjects(std::string_view name) { return Build(name, m_tree); }
    /// Reads the fields, checks the rules of the schemas, and runs the authoring hooks.
    void ReadFields();

private:
    struct Unread {
        Component* component;
        const Data* fields;
    };

    std::unique_ptr<Object> Build(std::string_view name, const Data& data);

    Data m_tree;
    std::vector<Unread> m_unread;
};

}  // namespace stone
