#pragma once

#include <memory>
#include <vector>

#include "engine/animation/track_entry.h"
#include "engine/base/event.h"

namespace stone {

class Figure;
class Pose;

/// The state behind a `TrackEntry`.
struct Playback {
    const Animation* animation = nullptr;  ///< Null blends the track out.
    int track = 0;
    bool loops = false;
    bool finished = false;
    float speed = 1;
    float mix = 0;
    float mixed = 0;  ///< Seconds since it began to blend in.
    double time = 0;  ///< Into the present lap; past its end while a long frame is being worked off.
    std::size_t nextCue = 0;
    Event<const TrackEntry&> completeEvent;
    Event<const TrackEntry&, const std::string&> animationEvent;
};

/// What a figure plays: moves the entries on, raises their events, and blends them into a pose.
class Tracks {
public:
    explicit Tracks(Figure& figure) : m_figure(figure) {}

    /// A null animation blends the track out.
    static std::shared_ptr<Playback> Make(const Animation* animation, Repeat repeat, int track, float mix);
    void Play(const std::shared_ptr<Playback>& playback);
    void Queue(const std::shared_ptr<Playback>& playback);
    void Reset();
    /// Null when the track is clear.
    std::shared_ptr<Playback> Current(int track) const;

    void Advance(float seconds);
    void Apply(const Pose& rest, Pose& pose) const;
    /// Changes whenever the pose may have.
    unsigned Revision() const { return m_revision; }

private:
    struct Track {
        /// The last one is the current entry; those before it are being blended away, and raise nothing.
        std::vector<std::shared_ptr<Playback>> entries;
        std::vector<std::shared_ptr<Playback>> queue;
    };

    Track& TrackOf(const Playback& playback);
    void Begin(const std::shared_ptr<Playback>& playback);
    static void MoveOn(Track& track, float seconds);
    void RaiseWhatIsDue(int track);
    bool RaiseCues(const std::shared_ptr<Playback>& playback);
    /// False once a listener has replaced the entry, or destroyed the figure.
    bool IsCurrent(const std::shared_ptr<Playback>& playback) const;

    Figure& m_figure;
    std::vector<Track> m_tracks;
    unsigned m_revision = 0;
};

}  // namespace stone
