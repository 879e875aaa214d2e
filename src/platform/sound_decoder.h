#pragma once

#include <condition_variable>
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
    /// Interleaved stereo; empty when the file could not be read.
    using Samples = std::vector<float>;

    SoundDecoder();

    /// Null until the file has been decoded; the first call asks for that. The samples last as long as the decoder.
    /// The first call after a file proved unreadable says so in the log.
    Samples* Request(const std::string& path);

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
