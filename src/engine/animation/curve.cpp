/*
 * Reads timeline text into curves and cues, and evaluates them. Parse chooses between a periodic
 * shape and a list of keys. For keys the order is fixed: ParseKeys collects the words,
 * SpreadUntimedKeys fills in missing times, and FindSlopes needs those times to prepare the smooth
 * stretches. Times are kept as fractions of the length, so At works on progress, not seconds.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/animation/ease.h"
#include "engine/base/math.h"

namespace stone {
namespace {

// Stands for a time that was not written; SplitTime refuses negative seconds, so no authored time
// can equal it.
constexpr float kUntimed = -1;
/// In the order of Curve::Easing.
constexpr std::array<std::string_view, 8> kEasingNames = {"smooth", "linear", "in",      "out",
                                                          "back",   "bounce", "elastic", "step"};

/// Splits "value@seconds" into the value and its progress.
std::pair<std::string_view, float> SplitTime(std::string_view word, float length) {
    const size_t at = word.find('@');
    if (at == word.npos) return {word, kUntimed};
    const float seconds = RequireNumber(word.substr(at + 1));
    if (seconds < 0 || seconds > length) {
        throw NotationError(fmt::format("'{}' is outside the length of {} s", word, length));
    }
    return {word.substr(0, at), seconds / length};
}

}  // namespace

std::vector<Cue> ParseCues(std::string_view text, float length) {
    std::vector<Cue> cues;
    for (const std::string_view word : SplitWords(text)) {
        const auto [name, progress] = SplitTime(word, length);
        cues.push_back({std::string(name), progress == kUntimed ? 1 : progress});
    }
    // NextCue stops at the first cue that is not due, so the list must be sorted; a stable sort
    // keeps cues of the same moment as written.
    std::ranges::stable_sort(cues, {}, &Cue::progress);
    return cues;
}

const Cue* NextCue(const std::vector<Cue>& cues, std::size_t& next, double time, float length) {
    // Hands out one cue a call, so a caller repeats it until null to get several that fall in one
    // frame. A cue at 0.5 of 2 s is due from 0.999 s.
    return next < cues.size() && cues[next].progress * length <= time + kTimeTolerance ? &cues[next++] : nullptr;
}

Curve Curve::Parse(std::string_view text, const Notation& notation) {
    const auto words = SplitWords(text);
    Curve curve;
    if (!notation.stepped && words.size() > 1 && (words[0] == "wave" || words[0] == "hop")) {
        curve.ParseWave(words, notation.neutral);
    } else {
        curve.ParseKeys(words, notation);
    }
    return curve;
}

void Curve::ParseWave(const std::vector<std::string_view>& words, float neutral) {
    m_shape = words[0] == "wave" ? Shape::Wave : Shape::Hop;
    m_amplitude = RequireNumber(words[1]);
    m_centre = neutral;
    for (size_t i = 2; i < words.size(); ++i) {
        const bool hasValue = i + 1 < words.size();
        if (words[i].starts_with('x')) {
            m_cycles = RequireNumber(words[i].substr(1));
        } else if (words[i] == "phase" && hasValue) {
            m_phase = RequireNumber(words[++i]);
        } else if (words[i] == "around" && hasValue) {
            m_centre = RequireNumber(words[++i]);
        } else {
            throw NotationError(fmt::format("expected xN, phase N or around N, not '{}'", words[i]));
        }
    }
}

void Curve::ParseKeys(const std::vector<std::string_view>& words, const Notation& notation) {
    // An easing before the first key becomes the usual one; a later one holds for a single key.
    // "linear 0 10 out 20 30" reaches 20 with out, but 10 and 30 with linear.
    Easing usual = notation.stepped ? Easing::Step : Easing::Smooth;
    Easing next = usual;
    for (const std::string_view word : words) {
        const auto named = std::ranges::find(kEasingNames, word);
        if (named != kEasingNames.end() && !notation.stepped) {
            next = static_cast<Easing>(named - kEasingNames.begin());
            if (m_keys.empty()) usual = next;
            continue;
        }
        const auto [value, progress] = SplitTime(word, notation.length);
        m_keys.push_back({progress, notation.value(value), next});
        next = usual;
    }
    if (m_keys.empty()) throw NotationError("a timeline needs a value");
    SpreadUntimedKeys(usual == Easing::Step);
    FindSlopes();
}

void Curve::SpreadUntimedKeys(bool stepped) {
    if (m_keys.front().progress == kUntimed) m_keys.front().progress = 0;
    // The last step is given its share of the time by a copy of it at the very end.
    if (stepped && m_keys.back().progress == kUntimed) m_keys.push_back(m_keys.back());
    if (m_keys.back().progress == kUntimed) m_keys.back().progress = 1;

    // `timed` is the last key whose time is settled; the untimed ones between it and key i share
    // the span evenly. For "0 5 10@1 20" over 2 s the keys land on 0, 0.25, 0.5 and 1.
    size_t timed = 0;
    for (size_t i = 1; i < m_keys.size(); ++i) {
        if (m_keys[i].progress == kUntimed) continue;
        const float span = m_keys[i].progress - m_keys[timed].progress;
        if (span < 0) throw NotationError("key times must not go backwards");
        const float gap = span / static_cast<float>(i - timed);
        for (++timed; timed < i; ++timed) m_keys[timed].progress = m_keys[timed - 1].progress + gap;
    }
}

/// The curve rests at its ends and turning points, and flows through every other key. The harmonic mean of the
/// neighbouring slopes is what keeps it from overshooting.
void Curve::FindSlopes() {
    // Keys may share a time, which makes a jump; returning 0 avoids a division by their zero
    // distance.
    const auto slope = [](const Key& from, const Key& to) {
        return to.progress > from.progress ? (to.value - from.value) / (to.progress - from.progress) : 0;
    };
    for (size_t i = 1; i + 1 < m_keys.size(); ++i) {
        const float before = slope(m_keys[i - 1], m_keys[i]);
        const float after = slope(m_keys[i], m_keys[i + 1]);
        // A positive product means that both sides go the same way, and rules out a zero sum.
        // Slopes 1 and 3 give 1.5.
        if (before * after > 0) m_keys[i].slope = 2 * before * after / (before + after);
    }
}

float Curve::At(float progress) const {
    const float cycle = progress * m_cycles + m_phase;
    if (m_shape == Shape::Wave) return m_centre + m_amplitude * std::sin(2 * kPi * cycle);
    // A cycle is half a sine period, and abs folds the negative arches over, so x3 makes three
    // hops.
    if (m_shape == Shape::Hop) return m_centre + m_amplitude * std::abs(std::sin(kPi * cycle));

    // Finds the first key strictly later than `progress`. Of several keys at one time the last
    // therefore wins, and Between never gets a zero span. ParseKeys has refused an empty list, so
    // a parsed curve has a first key to return.
    const auto next = std::ranges::upper_bound(m_keys, progress, {}, &Key::progress);
    if (next == m_keys.begin()) return next->value;
    if (next == m_keys.end()) return m_keys.back().value;
    return Between(next[-1], *next, progress);
}

float Curve::Between(const Key& from, const Key& to, float progress) {
    const float span = to.progress - from.progress;
    const float t = (progress - from.progress) / span;
    const auto eased = [&](Ease ease) { return std::lerp(from.value, to.value, Eased(ease, t)); };
    switch (to.easing) {
        case Easing::Linear: return eased(Ease::Linear);
        case Easing::In: return eased(Ease::InQuad);
        case Easing::Out: return eased(Ease::OutQuad);
        case Easing::Back: return eased(Ease::OutBack);
        case Easing::Bounce: return eased(Ease::OutBounce);
        case Easing::Elastic: return eased(Ease::OutElastic);
        case Easing::Step: return from.value;
        case Easing::Smooth: break;
    }
    // Added to the smoothstep below, this makes a cubic Hermite curve. It vanishes at t = 0 and t
    // = 1, so the keys are still met; slopes are per unit of progress, hence the factor `span`.
    const float bend = span * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
    return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace stone
