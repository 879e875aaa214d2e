#pragma once

#include "engine/services/advert_service.h"

namespace stone {

class ModalClip;

/// Its one video is the template "advert-video", a clip of our own.
class LocalAdverts : public AdvertService {
public:
    enum class Outcome {
        Plays,        ///< Earns its reward unless the player closes it.
        ClosedEarly,  ///< Closes as soon as it has opened.
        FailsToShow,
        NeverOpens,
        Unavailable,
    };

    std::string Name() const override { return "LocalAdverts"; }
    void TrackNetworkState(bool track) override { m_tracksNetwork = track; }
    void Start(const std::string& appKey) override;
    bool IsVideoAvailable() const override;
    void ShowVideo() override;
    void SetPaused(bool paused) override;

    Outcome outcome = Outcome::Plays;  ///< Of the videos to come.

private:
    void Open();
    void OnEnded(bool whole);

    bool m_tracksNetwork = false;
    Ref<ModalClip> m_video;
};

}  // namespace stone
