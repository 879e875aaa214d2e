/*
 * Loads an SVG sheet, checks its ids and links, and can flatten it together with the sheets it
 * links to. The constructor checks links within the sheet; links to other files are checked only
 * when Flatten follows them. Flattening renames the ids and classes of each imported sheet with a
 * prefix made from its file name, then points the links at the new names.
 */
#include "packer/svg_document.h"

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

namespace stone::packer {
namespace {

std::string PrefixOf(const fs::path& sheet) {
    return "sheet-" + sheet.stem().string() + "--";
}

// Matching the local name finds both 'href' and 'xlink:href'.
pugi::xpath_node_set Links(pugi::xml_node root) {
    return root.select_nodes(".//@*[local-name() = 'href']");
}

}  // namespace

SvgDocument::SvgDocument(const Build& build, fs::path file)
    : m_build(build), m_file(std::move(file)), m_text(ReadText(m_file)) {
    const pugi::xml_parse_result result = m_xml.load_buffer(m_text.data(), m_text.size());
    if (!result) OriginAt(result.offset).Fail(result.description());
    if (std::string_view(Root().name()) != "svg") OriginOf(Root()).Fail("the root element must be <svg>");

    for (const pugi::xpath_node& id : Root().select_nodes(".//@id")) {
        const std::string name = id.attribute().value();
        if (!m_ids.insert(name).second) OriginOf(id.parent()).Fail("the id '" + name + "' is used twice");
    }
    // This needs a second pass, because a link may point to an id further down.
    for (const pugi::xpath_node& link : Links(Root())) {
        const std::string target = link.attribute().value();
        if (target.starts_with('#') && !m_ids.contains(target.substr(1))) {
            OriginOf(link.parent()).Fail("there is no '" + target + "'");
        }
    }
}

Origin SvgDocument::OriginAt(std::ptrdiff_t offset) const {
    const auto before = std::string_view(m_text).substr(0, std::max<std::ptrdiff_t>(offset, 0));
    return m_build.OriginIn(m_file, 1 + static_cast<int>(std::ranges::count(before, '\n')));
}

std::string SvgDocument::Flatten() {
    pugi::xml_document imports;
    std::set<fs::path> imported;
    ImportUsedSheets(imports.append_child("defs"), imported);
    Root().append_copy(imports.first_child());
    for (const char* sizing : {"viewBox", "width", "height"}) Root().remove_attribute(sizing);

    std::ostringstream text;
    m_xml.save(text, "", pugi::format_raw);
    return text.str();
}

void SvgDocument::ImportUsedSheets(pugi::xml_node definitions, std::set<fs::path>& imported) {
    // Each sheet is parsed once per call, however many links name it.
    std::map<fs::path, SvgDocument> used;
    for (const pugi::xpath_node& link : Links(Root())) {
        const std::string target = link.attribute().value();
        const std::size_t hash = target.find('#');
        // Links within the sheet, and links without a '#', stay as they are.
        if (hash == 0 || hash == std::string::npos) continue;
        // In art/maps/hill.svg, "../common/trees.svg#oak" leads to art/common/trees.svg and
        // becomes "#sheet-trees--oak". Normalising gives one file one key, however the links spell
        // its path.
        const fs::path file = (m_file.parent_path() / target.substr(0, hash)).lexically_normal();
        const std::string id = target.substr(hash + 1);
        if (!fs::exists(file) || !used.try_emplace(file, m_build, file).first->second.m_ids.contains(id)) {
            OriginOf(link.parent()).Fail("there is no '" + target + "'");
        }
        link.attribute().set_value(("#" + PrefixOf(file) + id).c_str());
    }
    for (auto& [file, sheet] : used) {
        // Marking the sheet before descending into it ends the recursion when sheets use each
        // other in a circle.
        if (!imported.insert(file).second) continue;
        // Qualify must run first. It prefixes every link that starts with '#', and
        // ImportUsedSheets creates such links with another sheet's prefix already in place, so the
        // reverse order would prefix them twice.
        sheet.Qualify(PrefixOf(file));
        sheet.ImportUsedSheets(definitions, imported);
        for (const pugi::xml_node child : sheet.Root().children()) definitions.append_copy(child);
    }
}

void SvgDocument::Qualify(const std::string& prefix) {
    static const std::regex kWord(R"([\w-]+)");
    static const std::regex kUrl(R"(url\(['"]?#)");
    // A mark counts only if a '{' follows before any ';' or '}'. In ".leaf{fill:#fa0;}" this finds
    // ".leaf" but leaves the colour alone.
    static const std::regex kSelectorMark(R"([.#](?=[A-Za-z_][^{};]*\{))");
    // Replacement formats: "$&" is the whole match.
    const std::string prefixed = prefix + "$&";
    const std::string suffixed = "$&" + prefix;

    for (const pugi::xpath_node& node : Root().select_nodes(".//@*")) {
        const std::string_view name = node.attribute().name();
        std::string value = node.attribute().value();
        if (name == "id" || name == "class") {
            // A class attribute may list several names, and each word gets the prefix.
            value = std::regex_replace(value, kWord, prefixed);
        } else if (name.ends_with("href") && value.starts_with('#')) {
            value.insert(1, prefix);
        } else if (value.find("url(") != std::string::npos) {
            value = std::regex_replace(value, kUrl, suffixed);
        }
        node.attribute().set_value(value.c_str());
    }
    for (const pugi::xpath_node& style : Root().select_nodes(".//style")) {
        const std::string rules = std::regex_replace(style.node().text().get(), kSelectorMark, suffixed);
        style.node().text().set(std::regex_replace(rules, kUrl, suffixed).c_str());
    }
}

}  // namespace stone::packer
