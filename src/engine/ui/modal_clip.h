#pragma once

#include <optional>

#include "engine/audio/audio_hold.h"
#include "engine/scene/component.h"

namespace stone {

class Image;
class Label;

/// A short film that covers the screen and holds the game, as another application would. While one shows, the only
/// things that move are the clips, figures and sounds below it, which must run on real time.
class ModalClip : public Component {
public:
    static void Describe(Schema<ModalClip>& schema);

    static ModalClip* Showing() { return s_showing; }

    /// Raised once, with whether the film ran to its end. The clip is destroyed.
    Event<bool> endedEvent;

    /// For the engine, in place of the game's frame.
    void Advance();
    void Close() { End(false); }

    bool paused = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowTime() const;
    void End(bool whole);

    static inline Ref<ModalClip> s_showing;

    float m_seconds = 0;
    Ref<Label> m_countdown;
    Ref<Image> m_progress;
    float m_elapsed = 0;
    std::optional<AudioHold> m_audioHold;
};

}  // namespace stone
