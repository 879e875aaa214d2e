#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"

namespace stone {

struct Animation;
struct Playback;

enum class Repeat { Once, Loop };
inline constexpr Repeat kOnce = Repeat::Once;
inline constexpr Repeat kLoop = Repeat::Loop;

/// Names one playing of an animation on a figure's track; settings chain onto the call that made it. An empty entry has
/// no name and no length, and every operation on an empty or replaced one is harmless.
class TrackEntry {
public:
    TrackEntry() = default;
    explicit TrackEntry(const std::shared_ptr<Playback>& playback);

    explicit operator bool() const { return m_animation != nullptr; }
    const std::string& Name() const;
    /// Seconds at speed 1: neither the entry's speed nor the figure's time scale counts.
    float Length() const;
    int Track() const { return m_track; }
    /// How far into the present lap it is, from 0 to `Length()`.
    float Time() const;
    /// Has played once to its end and holds its last frame, or is gone.
    bool IsFinished() const;

    float Speed() const;
    TrackEntry Speed(float speed) const;
    /// The time that it takes to blend in, in place of the animation's own.
    TrackEntry Mix(float seconds) const;

    /// At the end of every lap. A replaced entry never completes. The function takes the entry, or nothing.
    template <class Owner, class Function>
    TrackEntry OnComplete(Owner* owner, Function function) const {
        return AddOnComplete({owner, std::move(function)});
    }
    /// At every event of the animation. The function takes the entry and the event's name, or nothing.
    template <class Owner, class Function>
    TrackEntry OnEvent(Owner* owner, Function function) const {
        return AddOnEvent({}, {owner, std::move(function)});
    }
    /// At the events of that name only.
    template <class Owner, class Function>
    TrackEntry OnEvent(std::string_view name, Owner* owner, Function function) const {
        return AddOnEvent(name, {owner, std::move(function)});
    }

    /// `co_await figure->Play("hit")` waits `Length()` seconds of scaled time, even when the entry is replaced.
    Wait operator co_await() const { return Seconds(Length()); }

private:
    TrackEntry AddOnComplete(Callback<const TrackEntry&> callback) const;
    TrackEntry AddOnEvent(std::string_view name, Callback<const TrackEntry&, const std::string&> callback) const;

    std::weak_ptr<Playback> m_playback;
    const Animation* m_animation = nullptr;
    int m_track = 0;
};

}  // namespace stone
