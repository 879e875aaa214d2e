/*
 * Counts a film down on real time and ends it when its seconds have passed or it is closed. While
 * enabled, it is the clip that is showing and it keeps an audio hold.
 */
#include "engine/ui/modal_clip.h"

#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace stone {

void ModalClip::Describe(Schema<ModalClip>& schema) {
    schema.Field("seconds", &ModalClip::m_seconds).Positive();
    schema.Field("countdown", &ModalClip::m_countdown).Required();
    schema.Field("progress", &ModalClip::m_progress).Required();
    schema.Handler("Close", &ModalClip::Close);
}

void ModalClip::Advance() {
    if (!paused) m_elapsed += Time::RealDelta();
    ShowTime();
    if (m_elapsed >= m_seconds) End(true);
}

void ModalClip::OnEnable() {
    s_showing = this;
    m_audioHold.emplace();
    ShowTime();
}

void ModalClip::OnDisable() {
    // Another clip may have taken over since, and must not be forgotten.
    if (s_showing == this) s_showing = nullptr;
    m_audioHold.reset();
}

void ModalClip::ShowTime() const {
    // Rounded up, so 4.2 seconds left reads 5.
    m_countdown->text = std::to_string(static_cast<int>(std::ceil(m_seconds - m_elapsed)));
    m_progress->fillAmount = m_elapsed / m_seconds;
}

void ModalClip::End(bool whole) {
    if (!IsRunning()) return;
    SetActive(false);
    Destroy(this);
    endedEvent.Raise(whole);
}

}  // namespace stone
