#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace stone {

class Data;

/// A packed sound or tune. Its samples are the sound device's business.
struct AudioClip {
    static constexpr std::string_view kKind = "sounds";
    static std::unique_ptr<AudioClip> Load(const std::string& name, const Data& data);

    /// Long clips are decoded while they play, and only one of them is heard at a time.
    bool IsStreamed() const { return seconds > 10; }

    std::string name;
    std::string path;  ///< Of its Ogg file.
    float seconds = 0;
};

}  // namespace stone
