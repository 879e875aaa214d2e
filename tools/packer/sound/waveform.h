#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace stone::packer {

/// Sound as interleaved floats at `kRate`. Full scale is 1, but nothing clips until the sound is encoded.
struct Waveform {
    static constexpr int kRate = 44100;

    int channels = 1;
    std::vector<float> samples;

    static Waveform ReadRaw(const std::filesystem::path& file, int channels);
    void WriteRaw(const std::filesystem::path& file) const;

    float Peak() const;
    /// LUFS of the loudest fifth of a second: a measure that serves a click as well as a tune.
    double Loudness() const;

    void Amplify(double decibels);
    /// Adds a sound with the same channels, growing as needed.
    void Mix(const Waveform& other, double atSeconds);
    /// Drops the inaudible end and fades what is left to zero.
    void TrimTail();
    /// Makes a loop of this length: whatever rings on past its end is heard under its start.
    void Fold(double seconds);
    /// Brings the sound to a loudness, or as near as it gets without its peak passing `ceiling`.
    void Normalise(double loudness, float ceiling);

private:
    std::size_t SamplesIn(double seconds) const;
};

}  // namespace stone::packer
