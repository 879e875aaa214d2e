#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace stone {

/// Decodes Ogg Vorbis files on a thread of its own, and keeps them.
/// SDL_mixer's own loader will not do: it holds the mixer's lock while it decodes, which stalls frame and sound alike.
class SoundDecoder {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// 16-bit, and only as many channels as the file has, up to two: the effects of a level are held for the whole run,
    /// and as float stereo they would take four to eight times as much. The mixer converts them as it plays them.
    struct Samples {
        static constexpr float kFullScale = 32768;

        bool empty() const { return data.empty(); }
        std::size_t Frames() const { return data.size() / channels; }

        std::vector<std::int16_t> data;  ///< Interleaved when there are two channels.
        int channels = 1;
    };

    SoundDecoder();

    /// Null until the file has been decoded; the first call asks for that. The samples last as long as the decoder, and
    /// are empty when the file could not be read. The first call after a file proved unreadable says so in the log.
    const Samples* Request(const std::string& path);

private:
    void Work(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::string> m_queue;
    std::map<std::string, std::optional<Samples>> m_files;
    std::vector<std::string> m_unreadable;  ///< Not yet reported; the log is the main thread's
    std::jthread m_worker;                  ///< Last, so that it ends first.
};

}  // namespace stone
