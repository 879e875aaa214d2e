/*
 * Splits the finished library over several files by what each entry is, and writes the loose
 * pictures. WriteLibrary first walks all entries for the templates that others need, then sorts
 * each entry into a file with FileOf, and zips the files. It sees only what is in the library when
 * it is called, so steps that add entries must come before it. The archives and pictures pass
 * through WriteScrambled, while the common library file is written as zipped.
 */
#include "packer/bundles.h"

#include <map>
#include <set>

#include "core/game_asset_manager.h"
#include "core/game_utils.h"
#include "engine/assets/archive.h"
#include "engine/assets/assets.h"
#include "engine/base/application.h"
#include "packer/art.h"

namespace stone::packer {
namespace {

using Names = std::set<std::string, std::less<>>;

void WriteScrambled(Build& build, const std::string& name, Bytes content) {
    // Scrambles its own copy in place, with the application's identifier as the other input; a new
    // identifier therefore calls for packing again.
    GameUtils::Scramble(content, Application::Get().identifier);
    build.WriteFile(name, content);
}

/// Collects the templates that are extended or referred to.
void CollectNeeded(const Data& data, Names& needed) {
    // A reference is a scalar with "$" in front, a parent the bare name under "extends": {extends:
    // Box, lid: $Lid} needs both "Box" and "Lid".
    if (data.IsScalar() && data.Text().starts_with('$')) needed.insert(data.Text().substr(1));
    if (data.IsList()) {
        for (const Data& item : data.Items()) CollectNeeded(item, needed);
    }
    if (!data.IsMap()) return;
    for (const auto& [key, value] : data.Entries()) {
        if (key == "extends" && value.IsScalar()) needed.insert(value.Text());
        CollectNeeded(value, needed);
    }
}

/// A template that another entry needs is no level, whatever its name: it must be there before any archive is open.
std::string FileOf(std::string_view kind, std::string_view name, const Names& needed) {
    if (kind == "scenes" && name == "Main") return GameAssetManager::kHomeArchive;
    if (kind == "scenes" && name == "Level") return GameAssetManager::kGameArchive;
    if (kind == "templates" && name.starts_with(GameAssetManager::kLevelPrefix) && !needed.contains(name)) {
        return GameAssetManager::kLevelsArchive;
    }
    return std::string(Assets::kLibraryFile);
}

}  // namespace

void WriteLibrary(Build& build) {
    Names needed;
    CollectNeeded(build.Library(), needed);

    // The three archives are there from the start, so each is written even if no entry falls to
    // it. The common file comes into being with its first entry.
    std::map<std::string, Data> files{{GameAssetManager::kHomeArchive, {}},
                                      {GameAssetManager::kGameArchive, {}},
                                      {GameAssetManager::kLevelsArchive, {}}};
    for (const auto& [kind, entries] : build.Library().Entries()) {
        for (const auto& [name, data] : entries.Entries()) {
            Data& library = files[FileOf(kind, name, needed)];
            // Each file keeps the shape of the whole library, kind to name to data, and holds just
            // the kinds that it has entries of.
            Data* ofKind = library.Find(kind);
            (ofKind ? *ofKind : library.Set(kind, {})).Set(name, data);
        }
    }
    for (const auto& [file, library] : files) {
        Bytes zipped = archive::Write(library);
        if (file == Assets::kLibraryFile) {
            build.WriteFile(file, zipped);
        } else {
            WriteScrambled(build, file, std::move(zipped));
        }
    }
}

void PackPictures(Build& build) {
    for (auto& [name, png] : RenderLoosePictures(build)) WriteScrambled(build, name + ".png", std::move(png));
}

}  // namespace stone::packer
