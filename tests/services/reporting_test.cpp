/*
 * Follows reports from the calls in TrackingManager to the lines that the local services write
 * into one journal, and compares those lines one by one, so that an extra line fails as well as a
 * missing one. Further tests start the game or its services to check a failed dependency, push
 * messages and the daily reminder.
 */
#include <gmock/gmock.h>

#include "core/main_model.h"
#include "core/remote_config.h"
#include "core/system_controller.h"
#include "engine/services/advert_service.h"
#include "services/tracking_manager.h"
#include "support/engine_test.h"

namespace stone {

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Reporting : public EngineTest {
protected:
    // Empties the journal, so each call returns only what was written since the last.
    std::vector<std::string> TakeLines() { return std::exchange(m_services.journal.lines, {}); }
};

TEST_F(Reporting, ReportsWaitForTheServiceAndLeaveOneAFrameWhileDirectOnesDoNot) {
    Spawn("game-services");
    TrackingManager::StartLevel(30);
    TrackingManager::CompleteLevel(31);
    MainModel::mapLevelName = "4-boss";
    TrackingManager::BehaviourTrackingIngame("3", "Pit_b");
    RunFor(0.2f);
    // The level reports are still held back here; both lines come from the direct call.
    EXPECT_THAT(TakeLines(),
                testing::AllOf(testing::SizeIs(2), testing::Each(HasSubstr(R"("BEHAVIOUR_ACTION_INGAME","params":{)")),
                               testing::Each(HasSubstr(R"("action_ingame":"4-boss_PIT_B")"))));

    SystemController::InitFirebase();
    Frame();
    // The queue gives up one report a frame, and each goes to both services. StartLevel(30) made
    // two reports, so the second follows later.
    EXPECT_THAT(TakeLines(), ElementsAre(R"({"service":"analytics","event":"LEVEL_START_30","params":{}})",
                                         R"({"service":"attribution","event":"LEVEL_START_30","params":{}})"));
    RunFor(1);
    EXPECT_THAT(TakeLines(),
                ElementsAre(R"({"service":"analytics","event":"LEVEL_START","params":{"game_level":30}})",
                            R"({"service":"attribution","event":"LEVEL_START","params":{"game_level":"30"}})",
                            R"({"service":"analytics","event":"COMPLETE_LEVEL","params":{"game_level":31}})",
                            R"({"service":"attribution","event":"COMPLETE_LEVEL","params":{"game_level":"31"}})"));
}

TEST_F(Reporting, OnlyAnImpressionWithRevenueSendsARevenueRecord) {
    AdImpression impression;
    TrackingManager::AdsImpression(nullptr);
    TrackingManager::AdsImpression(&impression);
    // A single line for the two calls: the null one writes nothing.
    EXPECT_THAT(TakeLines(), ElementsAre(HasSubstr(R"("value":"0")")));
    impression.revenue = 0.015;
    TrackingManager::AdsImpression(&impression);
    EXPECT_THAT(TakeLines(), ElementsAre(HasSubstr(R"("value":"0.015")"), HasSubstr(R"("revenue":0.015)")));
}

TEST_F(Reporting, AFailedDependencyCheckLeavesTheServicesIdleAndTheGameGoing) {
    m_services.analytics.status = AnalyticsService::Status::Missing;
    // Would turn the reward into 1 if the idle services still fetched it; 1000 has to remain.
    m_services.remoteConfig.overrides = {{"CHEST_REWARD", "1"}};
    m_game->Launch();
    EXPECT_TRUE(RunUntil([] { return World::Get().SceneName() == "Level"; }));
    // Taken out here, because the fixture's destructor fails the test for each error left.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing")));
    EXPECT_THAT(TakeLines(), IsEmpty());
    EXPECT_EQ(RemoteConfig::chestReward, 1000);
}

TEST_F(Reporting, PushMessagesAreLoggedAfterStartUpAndTheTokenNever) {
    std::vector<std::string> lines;
    const log::Sink outer = log::SetSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    m_game->Launch();
    RunFor(1);
    m_services.messaging.messageReceivedEvent.Raise("the mine");
    // The sink refers to the local `lines`, so the former one is put back before they go.
    log::SetSink(outer);
    // Makes sure the token was mentioned at all, without which the next check would pass on
    // silence.
    EXPECT_THAT(lines, Contains(HasSubstr("registration token")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr(LocalMessaging::kToken))));
    EXPECT_THAT(lines, Contains("Received a new message from: the mine"));
}

TEST_F(Reporting, TheReminderIsScheduledOnceOnAndroidForSixOfTheLocalDay) {
    const auto launchOn = [this](Platform platform) {
        m_application.platform = platform;
        Relaunch();
        Spawn("game-services");
        return TakeLines();
    };
    m_clock.utcOffset = 13h;
    EXPECT_THAT(launchOn(Platform::IPhone), IsEmpty());
    EXPECT_THAT(launchOn(Platform::Android),
                ElementsAre(HasSubstr("Channel 18h"), HasSubstr(R"("2027-03-02 18:00:00","repeat_seconds":86400)")));
    // The first Android launch must be remembered across Relaunch, or the reminder would be
    // scheduled twice.
    EXPECT_THAT(launchOn(Platform::Android), IsEmpty());
}

}  // namespace

}  // namespace stone
