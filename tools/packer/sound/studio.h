#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/data.h"
#include "packer/sound/waveform.h"

namespace stone::packer {

/// A fault in a sound whose place in the sources only the caller knows.
class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Returns what `work` does, and reports its `SoundError` as a fault at `origin`.
template <class Work>
auto Blaming(const Origin& origin, Work work) {
    try {
        return work();
    } catch (const SoundError& error) {
        origin.Fail(error.what());
    }
}

std::vector<std::string> SplitWords(const std::string& text);

/// Where one clip is made: a scratch folder that goes with it, and the programs that work in it.
/// Failures throw a `SoundError`.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    std::filesystem::path File(const std::string& name) const { return m_folder / name; }

    /// Runs a program, without a shell, and returns all that it printed.
    std::string Run(const std::vector<std::string>& command) const;

    /// A mono sound from a chain of sox effects that starts with `synth`.
    Waveform Synthesise(const std::string& effects) const;
    /// Runs a sound through sox effects, with headroom and with time for echoes to die away.
    Waveform Process(Waveform sound, const std::string& effects) const;
    /// Brings a sound to the game's loudness plus `level` dB, and returns it as an Ogg Vorbis file.
    Bytes Master(Waveform sound, double level) const;

private:
    /// Runs `ours` and then the effects that a recipe `written`, which a failure names.
    void Sox(const std::string& input, const std::string& output, const std::string& ours,
             const std::string& written) const;

    std::filesystem::path m_folder;
};

}  // namespace stone::packer
