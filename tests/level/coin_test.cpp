/*
 * Runs short stretches of a level and counts the coins that the hero has collected, the loose
 * pieces still lying about and the objects left under the level. Time moves only when a test lets
 * it run or holds a key, so each check sees the state after a known number of seconds.
 */
#include "engine/render/text_renderer.h"
#include "level/coin_effect.h"
#include "support/level_test.h"

namespace stone {
namespace {

class Coin : public LevelTest {
protected:
    static int Pieces() { return static_cast<int>(World::Get().FindAllWithTag("coin-physic").size()); }
};

TEST_F(Coin, IsInertUntilPlayBeginsEvenIfItComesLater) {
    Load(kFlatGround, "early: {extends: coin, position: [5.5, 0]}");
    RunFor(0.2f);
    GameController::ReadyPlay();
    RunFor(0.2f);
    EXPECT_EQ(Coins(), 0);

    const int before = Level().ChildCount();
    Spawn("coin", {9, 0}, &Level());
    Hold(Key::Right, 0.6f);
    EXPECT_EQ(Coins(), 1);
    Hold(Key::Left, 0.8f);
    EXPECT_EQ(Coins(), 2);
    RunFor(1.1f);
    // The count was taken with the first coin present and the second not yet spawned, so one less
    // means that both coins are gone with all that they left behind.
    EXPECT_EQ(Level().ChildCount(), before - 1) << "the texts and sparkles are gone";
}

TEST_F(Coin, TheMagnetBringsTheCoinsThatAreShownWithinItsReach) {
    Play(kFlatGround, R"(
        near: {extends: coin, position: [7.5, 0]}
        high: {extends: coin, position: [5, 5]}
        far: {extends: coin, position: [20, 0]}
    )");
    RunFor(0.5f);
    GameController::ActiveCoin(false);
    GameController::ActiveMagnet();
    RunFor(0.5f);
    // An active magnet pulls nothing while coins are switched off, though all three already count
    // towards the level's total.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(MainModel::maxLevelCoin, 3);

    GameController::ActiveCoin(true);
    RunFor(0.5f);
    EXPECT_EQ(Coins(), 2);
}

TEST_F(Coin, ABurstOutlivesItsMonsterAndThrowsAllThatItsTextPromises) {
    for (const bool explosive : {false, true}) {
        Play(kFlatGround, "monster: {position: [20, 1], scale: [-1, 1], children: {burst: {extends: coin-effect}}}");
        const Ref<CoinEffect> burst = Named<CoinEffect>("monster/burst");
        burst->InitRandom(25, &Level(), explosive);
        Destroy(Named("monster"));
        EXPECT_EQ(burst->Get<TextRenderer>()->text, "+125");
        // An explosive burst throws its 25 pieces at once, the other kind one now and the rest
        // within the next 3 s. The text gives their worth, five for each piece: 25 * 5 = 125.
        EXPECT_EQ(Pieces(), explosive ? 25 : 1);

        RunFor(3);
        EXPECT_FALSE(burst);
        EXPECT_EQ(Pieces(), 25);
        Hold(Key::Right, 3);
        EXPECT_EQ(Coins(), 25);
    }
}

}  // namespace
}  // namespace stone
