/*
 * Turns YAML text into a tree of Data whose values each carry an Origin, with Convert walking the
 * parser's nodes from the root down and shifting their lines by `firstLine`.
 */
#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "packer/build.h"

namespace stone::packer {
namespace {

/// `origin` is where the value's key stands, which is where a reader looks for a map or an empty value.
Data Convert(const YAML::Node& node, const Origin& origin, int firstLine) {
    const auto originOf = [&](const YAML::Node& part) {
        Origin place = origin;
        place.line = firstLine + part.Mark().line;
        return place;
    };
    if (node.IsScalar()) return Data::Scalar(node.Scalar(), origin);

    Data data(node.IsMap() ? Data::Kind::Map : node.IsSequence() ? Data::Kind::List : Data::Kind::Null, origin);
    for (const auto& item : node) {
        if (node.IsSequence()) {
            data.Push(Convert(item, originOf(item), firstLine));
            continue;
        }
        const std::string& key = item.first.Scalar();
        // Looked up before Set, so that a repeated key is reported where it stands the second
        // time.
        if (data.Find(key)) originOf(item.first).Fail(fmt::format("'{}' is given twice", key));
        data.Set(key, Convert(item.second, originOf(item.first), firstLine));
    }
    return data;
}

}  // namespace

Data ParseYaml(const std::string& text, std::string_view fileName, int firstLine) {
    try {
        return Convert(YAML::Load(text), {fileName, firstLine}, firstLine);
    } catch (const YAML::Exception& error) {
        Origin(fileName, firstLine + error.mark.line).Fail(error.msg);
    }
}

}  // namespace stone::packer
