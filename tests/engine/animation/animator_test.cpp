/*
 * Runs a small two-layer state machine and compares the states it enters, in order, with an
 * expected string. The stateEntered listener writes state and layer, such as hit0, and
 * EnteredWithin hands over what was written since the last call and empties it.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace stone {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Define("machines", R"(
walker:
  parameters: {Speed: float, IsDead: bool, Hit: trigger}
  layers:
    - idle: {run: Speed > 1 or Speed < -1}
      run: {}
      hit: {idle: after .5}
      die: {idle: not IsDead}
      any: {die: IsDead, hit: Hit and not IsDead}
    - calm: {flinch: Hit}
      flinch: {}
)");
        m_animator = Build("Animator: {machine: walker}").Get<Animator>();
        m_animator->stateEntered.Add(m_animator.Get(), [this](const std::string& state, int layer) {
            m_entered += state + std::to_string(layer) + " ";
        });
    }

    std::string EnteredWithin(float seconds) {
        RunFor(seconds);
        // The exchange clears the record, so each expectation covers its own stretch of time only.
        return std::exchange(m_entered, {});
    }

    Ref<Animator> m_animator;
    std::string m_entered;
};

TEST_F(AnimatorTest, FollowsConditionsTriggersAndExitTimes) {
    EXPECT_EQ(EnteredWithin(0.1f), "idle0 calm1 ");
    m_animator->SetFloat("Speed", -2);
    EXPECT_EQ(EnteredWithin(0.1f), "run0 ");
    m_animator->SetFloat("Speed", 0);
    m_animator->SetTrigger("Hit");
    // One trigger serves both layers.
    EXPECT_EQ(EnteredWithin(0.4f), "hit0 flinch1 ");
    m_animator->SetTrigger("Hit");
    // The second hit comes after 0.4 s, before the exit time of 0.5 s, and starts the state over.
    // Otherwise idle0 would already appear here, at 0.8 s. Flinch has no way out, so layer 1 is
    // silent.
    EXPECT_EQ(EnteredWithin(0.4f), "hit0 ");
    EXPECT_EQ(EnteredWithin(0.2f), "idle0 ");
}

TEST_F(AnimatorTest, AHeldConditionEntersOnceAndAnUnusedTriggerLapses) {
    EnteredWithin(0.1f);
    m_animator->SetBool("IsDead", true);
    m_animator->SetTrigger("Hit");
    // IsDead stays true for the whole second, yet die is entered once and not again from itself.
    EXPECT_EQ(EnteredWithin(1), "die0 flinch1 ");
    m_animator->SetBool("IsDead", false);
    // A trigger still pending on layer 0 would add hit0 here, as IsDead no longer blocks it.
    EXPECT_EQ(EnteredWithin(1), "idle0 ");
}

}  // namespace
}  // namespace stone
