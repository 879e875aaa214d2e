/*
 * Collects the tunes and recipes as clips, renders them in parallel through the build's cache,
 * then writes each Ogg file with a library entry that gives its length. Reading and writing happen
 * on the calling thread; only the rendering is shared out.
 */
#include "packer/sound_step.h"

#include <variant>

#include "engine/audio/audio_clip.h"
#include "packer/build.h"
#include "packer/sound/recipe.h"
#include "packer/sound/studio.h"
#include "packer/sound/tune.h"

namespace stone::packer {
namespace {

/// Raise it when the same sources would sound different.
constexpr std::string_view kVersion = "sounds 1";
constexpr std::string_view kVoicesFile = "voices.yaml";

struct Clip {
    std::string name;
    Origin origin;
    std::variant<Recipe, Tune> source;
};

/// Tunes come first: they take longest.
std::vector<Clip> ReadClips(const Build& build) {
    std::vector<Clip> clips;
    for (const fs::path& file : build.Sources("music", ".abc")) {
        const Origin origin = build.OriginIn(file, 1);
        clips.push_back({file.stem(), origin, Tune(ReadText(file), origin)});
    }

    const fs::path voicesFile = build.SourceFolder() / "sounds" / kVoicesFile;
    // Without a voices file the recipes get an empty Data.
    const Data voices = fs::exists(voicesFile) ? build.ReadYaml(voicesFile) : Data();
    for (const fs::path& file : build.Sources("sounds", ".yaml")) {
        // The voices lie in the same folder as the recipes but are not sounds themselves.
        if (file.filename() == kVoicesFile) continue;
        const Data recipes = build.ReadYaml(file);
        for (const auto& [name, recipe] : recipes.Entries())
            clips.push_back({name, recipe.Where(), Recipe(recipe, voices)});
    }
    return clips;
}

// Recipe and Tune share no base class, only the names Fingerprint and Render, which the generic
// lambda relies on. Each rendering gets a Studio of its own, so parallel clips never meet in one
// folder, and the folder goes once the bytes are returned.
Bytes Render(const Build& build, const Clip& clip) {
    const auto render = [&](const auto& source) {
        return build.Cached({kVersion, source.Fingerprint()},
                            [&] { return Blaming(clip.origin, [&] { return source.Render(Studio()); }); });
    };
    return std::visit(render, clip.source);
}

/// The header of an Ogg file's last page holds the number of samples so far, low byte first.
double SecondsOf(const Bytes& ogg) {
    // The explicit length keeps the zero byte, which is the version field that follows the "OggS"
    // mark.
    constexpr std::string_view kPageStart("OggS\0", 5);
    constexpr std::size_t kCountOffset = 6;
    const std::size_t page = std::string_view(reinterpret_cast<const char*>(ogg.data()), ogg.size()).rfind(kPageStart);
    std::uint64_t samples = 0;
    // Goes from the highest byte down: 44 AC followed by six zero bytes gives 0xAC44 = 44100
    // samples, which is one second.
    for (int i = 7; i >= 0; --i) samples = samples << 8 | ogg.at(page + kCountOffset + i);
    return double(samples) / Waveform::kRate;
}

}  // namespace

void PackSounds(Build& build) {
    const std::vector<Clip> clips = ReadClips(build);
    std::vector<Bytes> files(clips.size());
    // Each task writes only its own slot of a vector that is already full size, so no lock is
    // needed. The loop below then adds entries in the order of ReadClips, whichever clip finished
    // first.
    ForEachInParallel(clips.size(), [&](std::size_t i) { files[i] = Render(build, clips[i]); });

    for (std::size_t i = 0; i < clips.size(); ++i) {
        Data entry(Data::Kind::Map, clips[i].origin);
        entry.Set("seconds", Data::Number(SecondsOf(files[i])));
        build.AddEntry(AudioClip::kKind, clips[i].name, std::move(entry));
        build.WriteFile("sounds/" + clips[i].name + ".ogg", files[i]);
    }
}

}  // namespace stone::packer
