#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/notation.h"

namespace stone {

/// A value that changes over an animation, written as in docs/formats/figures.md.
class Curve {
public:
    struct Notation {
        float length = 1;      ///< Seconds; what key times are measured against.
        float neutral = 0;     ///< The centre of a wave that names none.
        bool stepped = false;  ///< Values cannot be blended: each holds until the next.
        std::function<float(std::string_view)> value = RequireNumber;
    };

    /// Throws NotationError.
    static Curve Parse(std::string_view text, const Notation& notation);

    /// `progress` runs from 0 to 1 over the animation.
    float At(float progress) const;

private:
    enum class Shape { Keys, Wave, Hop };
    enum class Easing { Smooth, Linear, In, Out, Back, Bounce, Elastic, Step };

    struct Key {
        float progress;
        float value;
        Easing easing;  ///< Of the way to this key.
        float slope = 0;
    };

    void ParseWave(const std::vector<std::string_view>& words, float neutral);
    void ParseKeys(const std::vector<std::string_view>& words, const Notation& notation);
    void SpreadUntimedKeys(bool stepped);
    void FindSlopes();
    static float Between(const Key& from, const Key& to, float progress);

    Shape m_shape = Shape::Keys;
    std::vector<Key> m_keys;
    float m_amplitude = 0;
    float m_cycles = 1;
    float m_phase = 0;
    float m_centre = 0;
};

/// A named moment of an animation or a clip.
struct Cue {
    std::string name;
    float progress = 0;
};

/// Reads "name@seconds ..." into cues ordered by time. A bare name is at the end. Throws NotationError.
std::vector<Cue> ParseCues(std::string_view text, float length);

/// Cues and ends come this many seconds early rather than a frame late, whatever the rounding: so an animation has
/// completed when a routine that waits its length resumes.
inline constexpr double kTimeTolerance = 1e-3;

/// The cue at `next` when `time` has reached it, and then `next` moves on; otherwise null.
const Cue* NextCue(const std::vector<Cue>& cues, std::size_t& next, double time, float length);

}  // namespace stone
