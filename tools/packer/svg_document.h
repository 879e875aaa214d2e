#pragma once

#include <set>
#include <string>

#include <pugixml.hpp>

#include "packer/build.h"

namespace stone::packer {

/// The XML of a sheet, with its references checked.
class SvgDocument {
public:
    /// Throws an `AssetError` when it is malformed or refers to what is not there.
    SvgDocument(const Build& build, fs::path file);

    pugi::xml_node Root() const { return m_xml.document_element(); }
    Origin OriginOf(pugi::xml_node node) const { return OriginAt(node.offset_debug()); }

    /// Gives the sheet as one text that needs no other file, with a unit to a pixel. Changes the document.
    std::string Flatten();

private:
    Origin OriginAt(std::ptrdiff_t offset) const;
    /// Copies the sheets that this one uses into `definitions`, unless they are among the `imported`.
    void ImportUsedSheets(pugi::xml_node definitions, std::set<fs::path>& imported);
    /// Puts a prefix before all ids and classes, so that they keep their meaning inside another sheet.
    void Qualify(const std::string& prefix);

    const Build& m_build;
    fs::path m_file;
    std::string m_text;
    pugi::xml_document m_xml;
    std::set<std::string> m_ids;
};

}  // namespace stone::packer
