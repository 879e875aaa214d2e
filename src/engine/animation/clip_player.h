#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace stone {

struct Clip;
struct ClipSet;

/// Plays one named clip at a time (docs/formats/clips.md) on its object and those below it. Switching the object off
/// stops the clip.
class ClipPlayer : public Component {
public:
    static void Describe(Schema<ClipPlayer>& schema);

    ClipPlayer();
    ~ClipPlayer() override;

    /// A clip's named event.
    Event<const std::string&> cueEvent;
    /// The name of a clip that has played to its end, after its last events. Loops and replaced clips never end.
    Event<const std::string&> endEvent;

    /// Shows the clip's first frame at once, and returns its length in seconds. An unknown clip logs an error.
    float Play(std::string_view clip);
    /// Starts the authored clip again.
    float Play() { return Play(m_firstClip); }
    /// Leaves everything as it is now.
    void Stop();
    bool IsPlaying() const { return m_clip != nullptr; }
    bool IsPlaying(std::string_view clip) const;

    float speed = 1;
    /// Runs while the game is paused.
    bool realTime = false;

private:
    friend class Animations;

    struct Target;

    void OnAuthor() override;
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Advance();
    void Show();

    const ClipSet* m_clips = nullptr;
    std::string m_firstClip;
    bool m_stagger = false;

    std::vector<Target> m_targets;  ///< One for each path of the set.
    const Clip* m_clip = nullptr;
    double m_time = 0;
    std::size_t m_nextCue = 0;
    unsigned m_playCount = 0;
};

}  // namespace stone
