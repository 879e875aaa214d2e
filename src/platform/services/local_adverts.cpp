/*
 * Plays a modal clip as the rewarded video and raises the service's events around it: opened,
 * impression, rewarded if it was watched whole, then closed. A set m_video means that one is
 * showing: Open sets it, OnEnded clears it, and until then no other is available.
 */
#include "platform/services/local_adverts.h"

#include "engine/assets/assets.h"
#include "engine/base/application.h"
#include "engine/scene/world.h"
#include "engine/ui/modal_clip.h"

namespace stone {

namespace {

constexpr auto kVideo = "advert-video";

}  // namespace

void LocalAdverts::Start(const std::string& /*appKey*/) {
    startedEvent.Raise();
}

bool LocalAdverts::IsVideoAvailable() const {
    return outcome != Outcome::Unavailable && !m_video && (Application::Get().reachable || !m_tracksNetwork);
}

void LocalAdverts::ShowVideo() {
    // NeverOpens matches neither branch, so the caller gets no event at all, not even a failure.
    if (outcome == Outcome::FailsToShow || !IsVideoAvailable()) {
        videoShowFailedEvent.Raise(kVideo);
    } else if (outcome != Outcome::NeverOpens) {
        Open();
        if (outcome == Outcome::ClosedEarly) m_video->Close();
    }
}

void LocalAdverts::SetPaused(bool paused) {
    if (m_video) m_video->paused = paused;
}

void LocalAdverts::Open() {
    Object& video = Clone(*ObjectArg(Assets::Get().FindTemplate(kVideo)));
    World::Get().KeepAcrossScenes(video);
    m_video = video.Require<ModalClip>();
    // The service outlives the scene.
    m_video->endedEvent.Add(Callback<bool>::Unowned([this](bool whole) { OnEnded(whole); }));
    videoOpenedEvent.Raise(kVideo);

    const AdImpression impression{.network = "house",
                                  .adUnit = "rewarded_video",
                                  .instanceName = kVideo,
                                  .placement = "default",
                                  .country = "",
                                  .precision = "exact",
                                  .encryptedCpm = "",
                                  .revenue = 0.0};
    // The impression is a local, so a listener that keeps it must copy it.
    impressionEvent.Raise(&impression);
}

void LocalAdverts::OnEnded(bool whole) {
    // Cleared before the events, so that a listener can already ask for the next video.
    m_video = nullptr;
    if (whole) videoRewardedEvent.Raise(kVideo);
    videoClosedEvent.Raise(kVideo);
}

}  // namespace stone
