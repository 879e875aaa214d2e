/*
 * Holds the sample arithmetic for clips: raw file access, peak and loudness measurement, gain,
 * mixing, trimming and looping. Samples of all channels share one vector, so positions in time go
 * through SamplesIn, which lands on a whole frame and keeps the channels from changing places.
 * Normalise combines Peak and Loudness to choose the gain that Amplify applies.
 */
#include "packer/sound/waveform.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace stone::packer {
namespace {

constexpr double kLoudnessWindow = 0.2;
constexpr double kEndFade = 0.01;
constexpr float kInaudible = 0.002f;  // of the peak

// A second-order filter whose z1 and z2 carry over from sample to sample, so each channel needs
// its own copy.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double operator()(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

// The ear's weighting of ITU-R BS.1770, at 44.1 kHz.
constexpr Biquad kHeadShelf{1.530841, -2.650980, 1.169079, -1.663655, 0.712595};
constexpr Biquad kLowCut{1, -2, 1, -1.989170, 0.989199};

}  // namespace

Waveform Waveform::ReadRaw(const std::filesystem::path& file, int channels) {
    Waveform wave{channels, std::vector<float>(std::filesystem::file_size(file) / sizeof(float))};
    std::ifstream in(file, std::ios::binary);
    // This also throws at once if the file did not open, and a short read throws later.
    in.exceptions(std::ios::failbit | std::ios::badbit);
    in.read(reinterpret_cast<char*>(wave.samples.data()), std::streamsize(wave.samples.size() * sizeof(float)));
    return wave;
}

void Waveform::WriteRaw(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size() * sizeof(float)));
    // Closing here lets a failed flush throw; the destructor would swallow it.
    out.close();
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Waveform::Loudness() const {
    std::vector<Biquad> shelves(channels, kHeadShelf);
    std::vector<Biquad> cuts(channels, kLowCut);
    // Holds the last 0.2 s of squared samples, 8820 per channel, as a ring that starts out silent.
    std::vector<double> window(SamplesIn(kLoudnessWindow));
    double energy = 0;
    double loudest = 1e-12;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double weighted = cuts[i % channels](shelves[i % channels](samples[i]));
        double& oldest = window[i % window.size()];
        // Keeps a running sum: the newest square enters and the one from a window ago leaves.
        energy += weighted * weighted - oldest;
        oldest = weighted * weighted;
        loudest = std::max(loudest, energy);
    }
    // Divides by the full window even for a shorter sound, so a brief click measures quieter than
    // a steady tone of the same height. A mean square of 0.01 gives -0.691 - 20 = -20.691. The
    // tiny start value of `loudest` keeps the logarithm finite for silence.
    return -0.691 + 10 * std::log10(loudest / double(window.size()));
}

void Waveform::Amplify(double decibels) {
    const auto factor = float(std::pow(10, decibels / 20));
    for (float& sample : samples) sample *= factor;
}

void Waveform::Mix(const Waveform& other, double atSeconds) {
    const std::size_t start = SamplesIn(atSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Waveform::TrimTail() {
    const float floor = Peak() * kInaudible;
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) <= floor) --end;
    // Rounds up to a whole frame: with 2 channels, an end of 5 becomes 6. A silent sound ends up
    // empty.
    samples.resize((end + channels - 1) / channels * channels);

    const std::size_t fade = std::min(SamplesIn(kEndFade), samples.size());
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

void Waveform::Fold(double seconds) {
    // At least one frame, so that the modulo below never divides by zero.
    const std::size_t length = std::max<std::size_t>(SamplesIn(seconds), channels);
    // A tail longer than the loop wraps round repeatedly: with a length of 4, samples 4 and 8 are
    // both added to sample 0.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Waveform::Normalise(double loudness, float ceiling) {
    // The smaller gain wins. At -30 LUFS and a peak of 0.5, a target of -17 asks for 13 dB, but a
    // ceiling of 0.75 allows only 3.5. Silence is skipped, as its peak would be a divisor of zero.
    if (const float peak = Peak(); peak > 0)
        Amplify(std::min(loudness - Loudness(), 20.0 * std::log10(ceiling / peak)));
}

std::size_t Waveform::SamplesIn(double seconds) const {
    return std::size_t(std::llround(seconds * kRate)) * channels;
}

}  // namespace stone::packer
