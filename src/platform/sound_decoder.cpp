/*
 * Turns Ogg Vorbis files into 16-bit samples on a worker thread. Request queues a path the first
 * time it is asked for and returns null until Work has stored the result. The queue, the results
 * and the list of unreadable files are shared under one mutex, which is released during decoding
 * so that Request does not wait for it.
 */
#include "platform/sound_decoder.h"

#include <algorithm>
#include <cmath>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/base/log.h"

namespace stone {
namespace {

constexpr int kBlockFrames = 4096;

std::int16_t Quantised(float sample) {
    const float scaled = std::round(sample * SoundDecoder::Samples::kFullScale);
    // 1.0 scales to 32768, one more than 16 bits can hold, and is clamped to 32767; -1.0 fits
    // exactly as -32768.
    return static_cast<std::int16_t>(
        std::clamp(scaled, -SoundDecoder::Samples::kFullScale, SoundDecoder::Samples::kFullScale - 1));
}

/// Nothing for a file that is missing or not Ogg Vorbis at all.
std::optional<SoundDecoder::Samples> Decode(const std::string& path) {
    SoundDecoder::Samples samples;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;

    samples.channels = std::clamp(ov_info(&file, -1)->channels, 1, 2);
    // The total is negative when the length cannot be told, as with an unseekable file; the vector
    // then grows as it goes.
    if (const ogg_int64_t frames = ov_pcm_total(&file, -1); frames > 0)
        samples.data.reserve(static_cast<std::size_t>(frames) * samples.channels);
    float** block = nullptr;
    // Zero is the end of the file and a negative count an error; both stop the loop and keep what
    // was decoded so far.
    for (long frames = 0; (frames = ov_read_float(&file, &block, kBlockFrames, nullptr)) > 0;) {
        const vorbis_info& format = *ov_info(&file, -1);
        // A chained file that changes its rate or its channels midway is cut short there.
        if (format.rate != SoundDecoder::kRate || std::clamp(format.channels, 1, 2) != samples.channels) break;
        for (long i = 0; i < frames; ++i) {
            for (int channel = 0; channel < samples.channels; ++channel)
                samples.data.push_back(Quantised(block[channel][i]));
        }
    }
    ov_clear(&file);
    samples.data.shrink_to_fit();
    return samples;
}

}  // namespace

SoundDecoder::SoundDecoder() : m_worker([this](std::stop_token stop) { Work(stop); }) {}

const SoundDecoder::Samples* SoundDecoder::Request(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    // The empty entry marks the path as asked for, so it is queued only once.
    const auto [entry, isNew] = m_files.try_emplace(path);
    if (isNew) {
        m_queue.push_back(path);
        m_wake.notify_one();
    }
    if (const auto unreadable = std::ranges::find(m_unreadable, path); unreadable != m_unreadable.end()) {
        m_unreadable.erase(unreadable);
        log::Warning("{} is missing or damaged, so it is not heard", path);
    }
    // The pointer stays good after the lock is gone: map nodes do not move, and a finished entry
    // is not written again.
    return entry->second ? &*entry->second : nullptr;
}

void SoundDecoder::Work(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    // A stop request also ends the wait, but a file already being decoded is finished first.
    while (m_wake.wait(lock, stop, [this] { return !m_queue.empty(); }) && !stop.stop_requested()) {
        const std::string path = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        std::optional<Samples> samples = Decode(path);
        lock.lock();
        if (!samples) m_unreadable.push_back(path);
        m_files[path] = std::move(samples).value_or(Samples{});
    }
}

}  // namespace stone
