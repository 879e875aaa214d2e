/*
 * Checks the controller's wave and revival events against the counters in MainModel. Listeners
 * push what they hear into m_heard, so the tests can assert the order of events as well as the
 * final state.
 */
#include "challenge/challenge_controller.h"

#include <gmock/gmock.h>

#include "support/level_test.h"

namespace stone {
namespace {

using testing::ElementsAre;

class ChallengeHub : public LevelTest {
protected:
    ChallengeHub() {
        MainModel::modePlaying = ModeType::Challenge;
        Play();
    }

    std::vector<int> m_heard;
};

TEST_F(ChallengeHub, AnnouncesTheFinishedWaveAndStaysWithinTheLast) {
    MainModel::waveChallenge = 1;
    MainModel::maxWaveChallenge = 3;
    ChallengeController::onUpdateWaveEvent.Add(m_stage.Get(), [this](int wave) { m_heard.push_back(wave); });
    ChallengeController::UpdateWaveChallenge(2);
    // The first call announces finished wave 1. This one announces wave 2 and is held to the
    // maximum, so 7 becomes 3.
    ChallengeController::UpdateWaveChallenge(7);
    EXPECT_THAT(m_heard, ElementsAre(1, 2));
    EXPECT_EQ(MainModel::waveChallenge, 3);
}

TEST_F(ChallengeHub, RevivalsAreCountedBeforeTheyAreAnnouncedAndUseTheRunsOwnPurse) {
    ChallengeController::onBonusGachaReviveEvent.Add(m_stage.Get(),
                                                     [this] { m_heard.push_back(MainModel::countReviveChallenge); });
    GameController::UpdateCoin(50);
    // The run's purse goes from 50 to 10. The listener reads the counter during the announcement,
    // so a count raised afterwards would be recorded one too low.
    ChallengeController::UpdateReviveCoin(-40);
    ChallengeController::BonusReviveChallenge();
    EXPECT_THAT(m_heard, ElementsAre(1, 2));
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(MainModel::countReviveCoin, 2);
    EXPECT_EQ(MainModel::challengeHeart, 1);
    EXPECT_EQ(MainModel::totalHeart, 3);
}

}  // namespace
}  // namespace stone
