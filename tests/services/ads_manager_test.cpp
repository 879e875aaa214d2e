/*
 * Drives rewarded videos through AdsManager against a local advert service whose outcome can be
 * set, and checks the rewards paid, the notices shown and the events reported. Frames are run to
 * either side of the moment when a video of about five seconds ends, so a reward that comes early,
 * late or twice is caught.
 */
#include "services/ads_manager.h"

#include <gmock/gmock.h>

#include "core/main_controller.h"
#include "core/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/modal_clip.h"
#include "support/engine_test.h"

namespace stone {

namespace {

using Outcome = LocalAdverts::Outcome;

class Adverts : public EngineTest {
protected:
    Adverts() {
        StartServices();
        Build("Camera: {}");
        MainController::noticeEvent.Add(&m_asker, [this](const std::string& text) {
            EXPECT_EQ(text, "No Video ads are available at the moment");
            ++m_notices;
        });
    }

    void Ask() {
        AdsManager::Instance->ShowVideoReward({&m_asker, [this] { ++m_rewards; }});
    }

    long Reports(const std::string& event) {
        // Reports leave over several frames, so some are run before counting.
        RunFor(0.2f);
        return std::ranges::count_if(m_services.journal.lines, [&](const std::string& line) {
            // The closing quote belongs to the prefix, so "rewarded_show" does not count
            // "rewarded_show_complete" too.
            return line.starts_with(fmt::format(R"({{"service":"analytics","event":"{}")", event));
        });
    }

    Trackable m_asker;
    int m_rewards = 0;
    int m_notices = 0;
};

TEST_F(Adverts, AWholeVideoHoldsTheGameAndRewardsOnce) {
    bool timerRan = false;
    // Even a real-time timer of one second must wait until the video is over.
    tween::Timer(m_asker, 1).RealTime().OnComplete(&m_asker, [&] { timerRan = true; });
    const Ref<Object> click = SoundManager::PlaySound("ui_click");
    const float before = Time::Now();
    Ask();
    // Asked while the first video is still under way, this is refused with the one notice.
    Ask();
    EXPECT_EQ(m_notices, 1);

    RunFor(4.9f);
    EXPECT_EQ(m_rewards, 0);
    EXPECT_EQ(Time::Now(), before);
    EXPECT_FALSE(timerRan);
    RunFor(0.15f);
    EXPECT_EQ(m_rewards, 1);
    RunFor(6);
    EXPECT_EQ(m_rewards, 1);
    EXPECT_TRUE(timerRan && !click);
    EXPECT_EQ(Reports("rewarded_show_complete"), 1);
    EXPECT_EQ(Reports("ad_impression"), 1);
}

TEST_F(Adverts, TheCloseButtonEarnsNothingEvenAfterAnEarlierReward) {
    Ask();
    RunFor(5.1f);
    Ask();
    RunFor(4.5f);
    const std::optional<Vec2> button = Interface::Get().TapPointOf(ModalClip::Showing()->Owner().Child("close"));
    ASSERT_TRUE(button);
    Input::Get().BeginTouch(0, *button);
    Frame();
    Input::Get().EndTouch(0, *button);
    Frame();
    EXPECT_FALSE(ModalClip::Showing());
    // Runs beyond the end the closed video would have had, since a reward left pending would come
    // then.
    RunFor(6);
    EXPECT_EQ(m_rewards, 1);
    EXPECT_EQ(m_notices, 0);
    EXPECT_EQ(Reports("rewarded_show"), 2);
    EXPECT_EQ(Reports("rewarded_show_complete"), 1);
}

TEST_F(Adverts, AFailureEarnsNothingAndLeavesTheNextVideoWorking) {
    const struct {
        Outcome outcome;
        Platform platform;
        bool reachable;
        int notices;
    } cases[] = {
        {Outcome::Unavailable, Platform::Desktop, true, 1}, {Outcome::Plays, Platform::Android, false, 1},
        {Outcome::FailsToShow, Platform::Android, true, 1}, {Outcome::FailsToShow, Platform::IPhone, true, 1},
        {Outcome::NeverOpens, Platform::IPhone, true, 1},   {Outcome::ClosedEarly, Platform::IPhone, true, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        m_rewards = m_notices = 0;
        m_services.adverts.outcome = each.outcome;
        m_application.platform = each.platform;
        m_application.reachable = each.reachable;
        Ask();
        RunFor(3.1f);
        // A reward that arrives after its video has failed or been closed must not be paid.
        m_services.adverts.videoRewardedEvent.Raise("too late");
        EXPECT_EQ(m_rewards, 0);
        EXPECT_TRUE(SoundManager::IsMusicOn() && SoundManager::IsSoundOn());

        m_services.adverts.outcome = Outcome::Plays;
        m_application.reachable = true;
        Ask();
        // Of the platforms tried here, only iPhone has its music off during a video.
        EXPECT_EQ(SoundManager::IsMusicOn(), each.platform != Platform::IPhone);
        RunFor(9);
        EXPECT_EQ(m_rewards, 1);
        EXPECT_EQ(m_notices, each.notices);
    }
}

TEST_F(Adverts, AVideoWaitsInTheBackgroundAndItsRewardMayAskForAnother) {
    AdsManager::Instance->ShowVideoReward({&m_asker, [this] { Ask(); }});
    m_application.pauseEvent.Raise(true);
    RunFor(6);
    m_application.pauseEvent.Raise(false);
    // The paused six seconds do not count. The first video ends at about 5 seconds and its reward
    // asks for the second, which ends at about 10: not yet at 9.8, but by 10.2.
    RunFor(9.8f);
    EXPECT_EQ(m_rewards, 0);
    RunFor(0.4f);
    EXPECT_EQ(m_rewards, 1);
}

}  // namespace

}  // namespace stone
