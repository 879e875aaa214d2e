/*
 * Keeps for each track the entries being blended and a queue of those to follow. A step first
 * moves the time of all tracks and then raises what is due, track by track; posing only reads that
 * state and lays the tracks over the rest pose in rising order. Listeners may play, queue or reset
 * in the middle of this, so the event code holds shared pointers, looks tracks up by index again,
 * and checks whether its entry is still current.
 */
#include "engine/animation/tracks.h"

#include "engine/animation/figure.h"
#include "engine/animation/figure_data.h"

namespace stone {
namespace {

float Weight(const Playback& playback) {
    // The comparison comes first so that a mix of 0 gives full weight at once and is never divided
    // by. At 0.1 of 0.4 seconds the weight is 0.25.
    return playback.mixed >= playback.mix ? 1 : playback.mixed / playback.mix;
}

void Key(const Playback& playback, const Pose& rest, Pose& pose) {
    if (!playback.animation) return;
    const double laps = std::max(playback.time, 0.0) / playback.animation->length;
    // At time 2.5 and length 2 a looping entry stands at 0.25 of its second lap, and one that
    // plays once stays at 1.
    const auto progress = static_cast<float>(playback.loops ? std::fmod(laps, 1) : std::min(laps, 1.0));
    for (const auto& [slot, curve] : playback.animation->timelines) {
        // A finished playing may have stopped up to `kTimeTolerance` short of its length, so it is
        // keyed at exactly 1.
        pose[slot] = Pose::Combine(slot.channel, rest[slot], curve.At(playback.finished ? 1 : progress));
    }
}

}  // namespace

std::shared_ptr<Playback> Tracks::Make(const Animation* animation, Repeat repeat, int track, float mix) {
    auto playback = std::make_shared<Playback>();
    playback->animation = animation;
    playback->loops = repeat == kLoop;
    // With nothing to play it counts as finished from the start, so a queued entry need not wait
    // for it.
    playback->finished = !animation;
    playback->track = track;
    playback->mix = mix;
    return playback;
}

void Tracks::Play(const std::shared_ptr<Playback>& playback) {
    TrackOf(*playback).queue.clear();
    Begin(playback);
}

void Tracks::Queue(const std::shared_ptr<Playback>& playback) {
    Track& track = TrackOf(*playback);
    // A looping entry is not finished, so what is queued behind it waits for the end of its lap.
    if (track.queue.empty() && (track.entries.empty() || track.entries.back()->finished)) return Begin(playback);
    track.queue.push_back(playback);
}

void Tracks::Reset() {
    m_tracks.clear();
    ++m_revision;
}

std::shared_ptr<Playback> Tracks::Current(int track) const {
    if (track >= std::ssize(m_tracks) || m_tracks[track].entries.empty()) return nullptr;
    return m_tracks[track].entries.back();
}

Tracks::Track& Tracks::TrackOf(const Playback& playback) {
    // Growing may move the tracks in memory, so a `Track&` must not be kept across a call that can
    // begin a playing.
    if (playback.track >= std::ssize(m_tracks)) m_tracks.resize(playback.track + 1);
    return m_tracks[playback.track];
}

void Tracks::Begin(const std::shared_ptr<Playback>& playback) {
    auto& entries = TrackOf(*playback).entries;
    // What was never seen is not blended from, and neither is the rest pose under a figure's first animation.
    if (!entries.empty() && entries.back()->mixed == 0) entries.pop_back();
    // Higher tracks have lower ones beneath them, so their first entry does blend in.
    if (entries.empty() && playback->track == 0) playback->mix = 0;
    entries.push_back(playback);
    ++m_revision;
    // Raised last, when the entry is already in place, so that a listener can replace it in turn.
    if (playback->animation) m_figure.startEvent.Raise(TrackEntry(playback));
}

void Tracks::Advance(float seconds) {
    if (seconds <= 0) return;
    ++m_revision;
    for (Track& track : m_tracks) MoveOn(track, seconds);
    for (int track = 0; track < std::ssize(m_tracks); ++track) RaiseWhatIsDue(track);
}

void Tracks::MoveOn(Track& track, float seconds) {
    auto& entries = track.entries;
    for (const auto& entry : entries) {
        // Blending takes no account of the entry's speed: one at speed 0 still blends in.
        entry->mixed += seconds;
        entry->time += seconds * entry->speed;
    }
    for (auto i = std::ssize(entries) - 1; i >= 0; --i) {
        if (Weight(*entries[i]) < 1) continue;
        // Whatever lies before the newest entry at full weight is hidden and goes. With A, B and
        // C, where B is full and C is not, A is erased; B goes too if it has no animation, which
        // leaves C to blend over the lower tracks.
        entries.erase(entries.begin(), entries.begin() + i + (entries[i]->animation ? 0 : 1));
        break;
    }
}

void Tracks::RaiseWhatIsDue(int track) {
    std::shared_ptr<Playback> playback = Current(track);
    // What a listener of a lower track has just begun waits for the next frame.
    if (playback && playback->mixed == 0) return;

    // Works off a frame that spans several laps: at length 1, a looping entry at time 2.3
    // completes twice and is left at 0.3, with the cues of each lap raised in between.
    while (playback && !playback->finished && RaiseCues(playback)) {
        const double overrun = playback->time - playback->animation->length;
        if (overrun < -kTimeTolerance) return;
        // Something in the queue ends a loop at its next lap end.
        if (playback->loops && m_tracks[track].queue.empty()) {
            playback->time = overrun;
            playback->nextCue = 0;
        } else {
            playback->finished = true;
        }

        const TrackEntry entry(playback);
        playback->completeEvent.Raise(entry);
        m_figure.completeEvent.Raise(entry);

        while (IsCurrent(playback) && playback->finished && !m_tracks[track].queue.empty()) {
            auto& queue = m_tracks[track].queue;
            playback = queue.front();
            queue.erase(queue.begin());
            // The next entry takes over the time left, so a chain does not lose part of a frame at
            // each joint. The outer loop then raises the cues that this time already covers.
            playback->time = overrun;
            Begin(playback);
        }
    }
}

/// Returns whether the entry is still the current one.
bool Tracks::RaiseCues(const std::shared_ptr<Playback>& playback) {
    const Animation& animation = *playback->animation;
    // Checked before each cue, so the remaining cues are dropped once a listener has replaced the
    // entry.
    while (IsCurrent(playback)) {
        const Cue* cue = NextCue(animation.cues, playback->nextCue, playback->time, animation.length);
        if (!cue) return true;
        const TrackEntry entry(playback);
        playback->animationEvent.Raise(entry, cue->name);
        m_figure.animationEvent.Raise(entry, cue->name);
    }
    return false;
}

bool Tracks::IsCurrent(const std::shared_ptr<Playback>& playback) const {
    return m_figure.GetHandle().IsAlive() && Current(playback->track) == playback;
}

void Tracks::Apply(const Pose& rest, Pose& pose) const {
    pose = rest;
    for (const Track& track : m_tracks) {
        if (track.entries.empty()) continue;
        // A current entry at full weight hides the older ones, so they need not be keyed.
        if (Weight(*track.entries.back()) == 1) {
            Key(*track.entries.back(), rest, pose);
            continue;
        }
        // Each entry is laid over the lower tracks on its own, so what only an outgoing one keys fades back to them.
        const Pose below = pose;
        for (const auto& entry : track.entries) {
            Pose alone = below;
            // An entry without an animation leaves `alone` equal to `below`, and blending towards
            // that is what fades the track out.
            Key(*entry, rest, alone);
            pose.BlendTowards(alone, Weight(*entry));
        }
    }
}

}  // namespace stone
