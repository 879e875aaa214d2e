/*
 * Runs the packing steps in order over one `Build`, then mounts the finished library and loads its
 * assets through the engine to find what is broken. A step that fails ends the run at once, while
 * the check goes on past a fault and gathers the rest.
 */
#include "packer/pack.h"

#include <algorithm>

#include "app/game.h"
#include "engine/animation/clip_set.h"
#include "engine/animation/figure_data.h"
#include "engine/animation/state_machine.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "packer/art.h"
#include "packer/bundles.h"
#include "packer/map_level.h"
#include "packer/sound_step.h"

namespace stone::packer {
namespace {

using Faults = std::vector<std::string>;

// Only an `AssetError` becomes a fault; any other exception leaves `Pack`.
template <class Work>
void Try(Faults& faults, Work work) {
    try {
        work();
    } catch (const AssetError& error) {
        faults.emplace_back(error.what());
    }
}

void PackRecords(Build& build) {
    for (const std::string_view kind : {"templates", "scenes", "figures", "machines", "clips", "config"}) {
        for (const fs::path& file : build.Sources(kind, ".yaml")) {
            for (auto& [name, data] : build.ReadYaml(file).TakeEntries()) build.AddEntry(kind, name, std::move(data));
        }
    }
    // A JSON file becomes one entry, named after the file and kept as text, whereas a YAML file
    // gives an entry for each key at its top.
    for (const fs::path& file : build.Sources("config", ".json")) {
        build.AddEntry(TextAsset::kKind, file.stem().string(), Data::Scalar(ReadText(file), build.OriginIn(file, 1)));
    }
}

template <Asset T>
void LoadAll(Faults& faults) {
    for (const std::string& name : Assets::Get().Names(T::kKind)) Try(faults, [&] { Assets::Get().Find<T>(name); });
}

/// Needs a `Game` whose assets hold the whole library.
void Check(Faults& faults) {
    Assets& assets = Assets::Get();
    LoadAll<FigureData>(faults);
    LoadAll<ClipSet>(faults);
    LoadAll<StateMachine>(faults);
    LoadAll<TextAsset>(faults);
    for (const std::string& name : assets.Names("templates")) {
        Try(faults, [&] {
            // The mere presence of "abstract" exempts a template, whatever its value.
            if (!assets.FindData("templates", name)->Find("abstract")) assets.FindTemplate(name);
        });
    }
    for (const std::string& name : assets.Names("scenes")) Try(faults, [&] { assets.FindScene(name); });
}

}  // namespace

std::vector<std::string> Pack(Build& build) {
    const Application application;
    const Game game(build.OutputFolder().string(), 0);

    Faults faults;
    for (const auto step : {
             PackArt,
             PackPictures,
             PackSounds,
             PackRecords,
             PackMaps,
             WriteLibrary,
         }) {
        Try(faults, [&] { step(build); });
        if (!faults.empty()) return faults;
    }
    // Reached only when all steps went well, so a failed run removes nothing here.
    build.RemoveStaleFiles();

    Assets::Get().Mount(build.Library());
    // Catches errors that loading logs instead of throwing. The outer sink has to return before
    // the function ends, as this one refers to the local `faults`.
    const log::Sink outerSink = log::SetSink([&faults](log::Level level, std::string_view line) {
        if (level == log::Level::Error) faults.emplace_back(line);
    });
    Check(faults);
    log::SetSink(outerSink);
    return faults;
}

}  // namespace stone::packer
