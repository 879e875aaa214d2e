/*
 * Plays clips that drive single properties of the owner, and of objects it finds by path, along
 * curves. Play looks up the targets it still lacks, sets the starting time and shows the first
 * pose; Advance moves the time, shows the pose and reports the cues and the end that were passed.
 * Targets are kept by path for the whole clip set, so their base values carry over from clip to
 * clip. Play and Stop both raise m_playCount, which tells Advance after a callback whether its
 * clip is still the current one.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animations.h"
#include "engine/animation/clip_set.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas_group.h"

namespace stone {
namespace {

using Property = Clip::Property;

/// Laps of stagger to a unit of distance: a row of coins ripples.
constexpr float kStaggerPerUnit = 0.137f;

/// One number of an object's placement, with what a clip has made of it. Whatever else changes the number moves its
/// base, so that a bobbing thing can still be carried about.
struct Layered {
    // From a base of 5, an offset of 2 writes 7. If something then moves the object to 10, the
    // base gains 3 and becomes 8, and an offset of 1 writes 9.
    float Add(float now, float offset) {
        base += now - written;
        return written = base + offset;
    }
    // A factor may be 0, from which no base could be worked back, so a change from outside becomes
    // the new base as it is. A base of 2 at 0.5 writes 1; if the number is then set to 3, the base
    // is 3.
    float Multiply(float now, float factor) {
        if (now != written) base = now;
        return written = base * factor;
    }

    float base = 0;
    float written = 0;
};

Object* FindTarget(Object& owner, const std::string& path) {
    return path.empty() ? &owner : owner.Find(path);
}

}  // namespace

struct ClipPlayer::Target {
    void Set(Property property, float value) {
        const Vec2 position = object->LocalPosition();
        const Vec2 scale = object->LocalScale();
        // Without a renderer the colour values land in this local and are dropped.
        Color unseen;
        Color& color = renderer ? renderer->color : unseen;
        switch (property) {
            case Property::X: return object->SetLocalPosition({x.Add(position.x, value), position.y});
            case Property::Y: return object->SetLocalPosition({position.x, y.Add(position.y, value)});
            case Property::Turn: return object->SetLocalRotation(turn.Add(object->LocalRotation(), value));
            case Property::ScaleX: return object->SetLocalScale({scaleX.Multiply(scale.x, value), scale.y});
            case Property::ScaleY: return object->SetLocalScale({scale.x, scaleY.Multiply(scale.y, value)});
            case Property::Active: return object->SetActive(value != 0);
            // A canvas group takes the alpha in place of the renderer's colour. Only alpha is
            // clamped to the range 0 to 1.
            case Property::Alpha: (group ? group->alpha : color.a) = Clamp01(value); return;
            case Property::Red: color.r = value; return;
            case Property::Green: color.g = value; return;
            case Property::Blue: color.b = value; return;
        }
    }

    Ref<Object> object;
    Ref<Renderer> renderer;
    Ref<CanvasGroup> group;
    Layered x, y, turn, scaleX, scaleY;
};

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
    schema.Field("clips", &ClipPlayer::m_clips).Required();
    schema.Field("play", &ClipPlayer::m_firstClip);
    schema.Field("speed", &ClipPlayer::speed).Positive();
    schema.Field("realTime", &ClipPlayer::realTime);
    schema.Field("stagger", &ClipPlayer::m_stagger);
}

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::OnAuthor() {
    if (!m_clips || m_firstClip.empty()) return;
    const auto clip = m_clips->clips.find(m_firstClip);
    // The loop below uses the iterator, so this relies on Refuse not returning. Only the first
    // clip is checked here; other clips log their missing objects when they are played.
    if (clip == m_clips->clips.end()) Refuse(fmt::format("'{}' has no clip '{}'", m_clips->name, m_firstClip));
    for (const Clip::Timeline& timeline : clip->second.timelines) {
        const std::string& path = m_clips->paths[timeline.path];
        if (!FindTarget(Owner(), path)) Refuse(fmt::format("clip '{}' finds no object '{}'", m_firstClip, path));
    }
}

void ClipPlayer::OnBuilt() {
    // There is one slot for each path of the set, and a timeline's path number indexes both lists.
    if (m_clips) m_targets.resize(m_clips->paths.size());
    Animations::Get().clipPlayers.Add(*this);
}

void ClipPlayer::OnEnable() {
    // A clip that was under way when the component was disabled goes on from its place and is not
    // started again.
    if (!m_firstClip.empty() && !IsPlaying()) Play();
}

float ClipPlayer::Play(std::string_view name) {
    if (!m_clips || !m_clips->clips.contains(name)) {
        log::Error("{}: there is no clip '{}'", Owner().Path(), name);
        return 0;
    }
    const Clip& clip = m_clips->clips.find(name)->second;
    for (const Clip::Timeline& timeline : clip.timelines) {
        Target& target = m_targets[timeline.path];
        // A target that was found keeps its layered bases. An empty one is looked up at each Play,
        // and is cleared first so that no old base reaches a new object.
        if (target.object) continue;
        const std::string& path = m_clips->paths[timeline.path];
        target = {};
        target.object = FindTarget(Owner(), path);
        if (target.object) {
            target.renderer = target.object->Get<Renderer>();
            target.group = target.object->Get<CanvasGroup>();
        } else {
            log::Error("{}: clip '{}' finds no object '{}'", Owner().Path(), name, path);
        }
    }

    ++m_playCount;
    m_clip = &clip;
    m_nextCue = 0;
    // Only the fraction of a lap counts: coordinates that add up to 10 give 1.37 laps and start
    // the clip at 0.37 of its length. Taking away the floor keeps negative sums in range too: -10
    // gives 0.63.
    const float laps = m_stagger && clip.loops ? (Position().x + Position().y) * kStaggerPerUnit : 0;
    m_time = (laps - std::floor(laps)) * clip.length;
    // The pose is set at once, so the object is not seen in its old one until the next Advance.
    Show();
    return clip.length;
}

void ClipPlayer::Stop() {
    ++m_playCount;
    m_clip = nullptr;
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    return m_clip && m_clip->name == clip;
}

void ClipPlayer::Advance() {
    if (!m_clip) return;
    // This reference outlives the reset of m_clip in Stop, and the end event still needs the
    // clip's name.
    const Clip& clip = *m_clip;
    // Anything that the clip switches on, and any listener, may stop or replace it.
    const auto goesOn = [this, count = m_playCount] { return count == m_playCount; };

    m_time += (realTime ? Time::RealDelta() : Time::Delta()) * speed;
    Show();
    // One long frame may pass several cues and laps, so the loop goes on until the time lies
    // within the clip and no cue is due.
    while (goesOn()) {
        if (const Cue* cue = NextCue(clip.cues, m_nextCue, m_time, clip.length)) {
            cueEvent.Raise(cue->name);
            if (Owner().Answers(cue->name)) Owner().Send(cue->name);
        } else if (m_time < clip.length - kTimeTolerance) {
            return;
        } else if (clip.loops) {
            // The surplus is kept so that the rhythm does not drift: at a length of 1, a time of
            // 2.5 goes back twice and leaves 0.5.
            m_time -= clip.length;
            m_nextCue = 0;
        } else {
            // Stop comes before the event, so a listener can start the next clip without having it
            // cancelled here. The raised count also ends the loop.
            Stop();
            endEvent.Raise(clip.name);
        }
    }
}

void ClipPlayer::Show() {
    const Clip& clip = *m_clip;
    // A lap that ends within the tolerance leaves the time slightly below 0, which would otherwise
    // give a negative progress.
    const double laps = std::max(m_time, 0.0) / clip.length;
    const bool over = m_time >= clip.length - kTimeTolerance;
    // A looping clip wraps, so 2.25 laps show 0.25; any other clip holds its last pose at 1.
    const auto progress = static_cast<float>(clip.loops ? std::fmod(laps, 1) : over ? 1 : laps);
    for (const Clip::Timeline& timeline : clip.timelines) {
        Target& target = m_targets[timeline.path];
        if (target.object) target.Set(timeline.property, timeline.curve.At(progress));
    }
}

}  // namespace stone
