/*
 * Turns the SVG sheets and the font into atlas entries, and the loose sheets into PNG files.
 * Sheets are rasterised in parallel, grouped by the atlas that they name, and the atlases are then
 * written in parallel too. Each job fills a slot of its own, and the entries are added to the
 * build in sequence after the jobs.
 */
#include "packer/art.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/render/font.h"
#include "packer/atlas.h"
#include "packer/font_baker.h"
#include "packer/sheet.h"

namespace stone::packer {
namespace {

constexpr std::string_view kLooseFolder = "pictures";
/// The font shares the interface's atlas, so that panels and their labels batch.
constexpr std::string_view kFontAtlas = "ui";

bool IsLoose(const fs::path& sheet) {
    // Only the immediate parent folder counts, so a sheet in a folder below pictures/ is not
    // loose.
    return sheet.parent_path().filename() == kLooseFolder;
}

std::vector<fs::path> Sheets(const Build& build, bool loose) {
    std::vector<fs::path> sheets = build.Sources("art", ".svg");
    std::set<fs::path> names;
    for (const fs::path& sheet : sheets) {
        // This runs before the filter, so a loose sheet and an atlas sheet cannot share a name
        // either.
        if (!names.insert(sheet.stem()).second) build.OriginIn(sheet, 1).Fail("another sheet has the same name");
    }
    std::erase_if(sheets, [loose](const fs::path& sheet) { return IsLoose(sheet) != loose; });
    return sheets;
}

}  // namespace

void PackArt(Build& build) {
    const std::vector<fs::path> sheets = Sheets(build, false);
    std::vector<Sheet> rasterised(sheets.size());
    BakedFont font;
    // Job 0 is the font, which shifts the sheets by one: job 3 rasterises sheet 2.
    ForEachInParallel(sheets.size() + 1, [&](std::size_t job) {
        if (job == 0) {
            font = BakeFont();
        } else {
            rasterised[job - 1] = RasteriseSheet(build, sheets[job - 1]);
        }
    });
    build.AddEntry(Font::kKind, std::string(Font::kName), std::move(font.metrics));

    std::map<std::string, std::vector<Raster>> atlases;
    std::set<std::string> whenDrawn;
    // The glyphs go in before any sheet, since this assignment would replace pictures already
    // gathered for the same atlas.
    atlases[std::string(kFontAtlas)] = std::move(font.glyphs);
    for (Sheet& sheet : rasterised) {
        std::ranges::move(sheet.pictures, std::back_inserter(atlases[sheet.atlas]));
        // One such sheet is enough to mark its whole atlas.
        if (sheet.whenDrawn) whenDrawn.insert(sheet.atlas);
    }

    std::vector<Data> written(atlases.size());
    ForEachInParallel(atlases.size(), [&](std::size_t index) {
        // The map no longer changes here, so the jobs can walk it at the same time; it has no
        // access by index.
        const auto& [name, pictures] = *std::next(atlases.begin(), static_cast<std::ptrdiff_t>(index));
        written[index] = WriteAtlas(build, name, pictures, whenDrawn.contains(name));
    });
    for (const Data& atlas : written) {
        for (const auto& [kind, entries] : atlas.Entries()) {
            for (const auto& [name, entry] : entries.Entries()) build.AddEntry(kind, name, entry);
        }
    }
}

std::map<std::string, Bytes> RenderLoosePictures(const Build& build) {
    std::vector<Raster> rasters;
    for (const fs::path& sheet : Sheets(build, true)) {
        std::ranges::move(RasteriseSheet(build, sheet).pictures, std::back_inserter(rasters));
    }
    std::vector<Bytes> files(rasters.size());
    // Only the PNG encoding is parallel here; the loop above rasterises one sheet after another.
    ForEachInParallel(rasters.size(), [&](std::size_t i) { files[i] = rasters[i].bitmap.ToPng(); });

    std::map<std::string, Bytes> pictures;
    for (std::size_t i = 0; i < rasters.size(); ++i) pictures[rasters[i].name] = std::move(files[i]);
    return pictures;
}

}  // namespace stone::packer
