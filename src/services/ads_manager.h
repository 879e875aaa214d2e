#pragma once

#include <string>
#include <string_view>

#include "core/game_constant.h"
#include "engine/scene/component.h"

namespace stone {

/// Shows rewarded videos, the only adverts of the game.
class AdsManager : public Component {
public:
    static void Describe(Schema<AdsManager>& schema);

    static inline Ref<AdsManager> Instance;

    /// Runs `doAction` once, after a video that earned its reward has closed: grant the reward there and nowhere else.
    /// When no video can be shown, the player gets a notice and the callback is dropped.
    void ShowVideoReward(GameCallback doAction);
    /// Shows nothing, and runs `doAction` at once.
    void ShowInterstitialGame(std::string_view placement, const GameCallback& doAction);

    /// Tells the pause and resume that a video causes from the player's own.
    bool IsResumingFromAds() const { return m_resumeFromAds; }

private:
    void OnCreate() override;
    void OnInit();
    void OnApplicationPause(bool isPaused);
    void OnStarted();
    void OnVideoOpened(const std::string& adInfo);
    void OnVideoRewarded(const std::string& adInfo);
    void OnVideoClosed(const std::string& adInfo);
    void OnVideoShowFailed(const std::string& adInfo);
    void GiveUp();
    Routine IClearResumeGuard();
    std::string AppKey() const;

    std::string m_androidAppKey;
    std::string m_iOSAppKey;
    bool m_ready = false;
    bool m_rewarded = false;
    bool m_adsShowing = false;
    GameCallback m_doAction;
    bool m_resumeFromAds = false;
};

}  // namespace stone
