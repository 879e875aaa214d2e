/*
 * Reads and edits one playing through a weak pointer that is locked anew in each call, so an entry
 * does not keep its playing alive. The animation and the track number are copied out at
 * construction, which is why name and length still answer once the playing is gone.
 */
#include "engine/animation/track_entry.h"

#include "engine/animation/figure_data.h"
#include "engine/animation/tracks.h"

namespace stone {

TrackEntry::TrackEntry(const std::shared_ptr<Playback>& playback) {
    // A playing without an animation, as is used to blend a track out, gives an empty entry.
    if (!playback || !playback->animation) return;
    m_playback = playback;
    m_animation = playback->animation;
    m_track = playback->track;
}

const std::string& TrackEntry::Name() const {
    static const std::string kNone;
    return m_animation ? m_animation->name : kNone;
}

float TrackEntry::Length() const {
    return m_animation ? m_animation->length : 0;
}

float TrackEntry::Time() const {
    const auto playback = m_playback.lock();
    // The stored time can pass the end during a long frame: at length 2, a time of 2.3 reads as 2.
    return playback ? std::clamp(static_cast<float>(playback->time), 0.0f, Length()) : Length();
}

bool TrackEntry::IsFinished() const {
    const auto playback = m_playback.lock();
    return !playback || playback->finished;
}

float TrackEntry::Speed() const {
    const auto playback = m_playback.lock();
    return playback ? playback->speed : 1;
}

TrackEntry TrackEntry::Speed(float speed) const {
    if (const auto playback = m_playback.lock()) playback->speed = std::max(speed, 0.0f);
    return *this;
}

TrackEntry TrackEntry::Mix(float seconds) const {
    if (const auto playback = m_playback.lock()) playback->mix = seconds;
    return *this;
}

TrackEntry TrackEntry::AddOnComplete(Callback<const TrackEntry&> callback) const {
    if (const auto playback = m_playback.lock()) playback->completeEvent.Add(std::move(callback));
    return *this;
}

TrackEntry TrackEntry::AddOnEvent(std::string_view name,
                                  Callback<const TrackEntry&, const std::string&> callback) const {
    const auto playback = m_playback.lock();
    if (!playback) return *this;
    // Owns a copy of the name, since the view may not outlive this call. An empty name lets every
    // event through.
    const auto filter = [wanted = std::string(name), callback](const TrackEntry& entry, const std::string& event) {
        if (wanted.empty() || event == wanted) callback(entry, event);
    };
    playback->animationEvent.Add(decltype(callback)::Unowned(filter));
    return *this;
}

}  // namespace stone
