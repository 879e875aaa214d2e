/*
 * Checks how ObjectBase answers a hit: damage, slowing, knockback, flash, health bar and death. A
 * probe class overrides the reaction hooks and writes their order into a string, while the fixture
 * gives it a figure, a flash effect and a bar in a real level. The tests call Hurt directly, let
 * time pass and compare that string with the animation and the bar.
 */
#include "enemies/object_base.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "support/level_test.h"

namespace stone {

/// Writes down the steps of its hit reactions.
class ReactionProbe : public ObjectBase {
public:
    // The hooks only write and do not call the base, so the string shows when ObjectBase calls
    // them and nothing else follows from them.
    void Dead() override { steps += "dead "; }

    using ObjectBase::m_ignoreHit;
    using ObjectBase::m_lockHurt;
    // Words are parted by a trailing blank, so expected strings end with one.
    std::string steps;

private:
    void DOSlowSpeed() override { steps += "slow "; }
    void DoResumeSpeed() override { steps += "resume "; }
    // Runs after the resistance is applied: a knockback of 8 against an antiKnockback of 25 is
    // written as knock6, since 8 * 0.75 = 6.
    void Knockback() override { steps += fmt::format("knock{} ", m_knockback); }
};

namespace {

class Damageable : public LevelTest {
protected:
    Damageable() {
        // The type must be registered before Play, which builds a ReactionProbe by its name.
        Registry::Get().Add<ReactionProbe>();
        Play(kFlatGround, R"(
            monster:
              position: [30, 0]
              ReactionProbe: {antiKnockback: 25, healthProgress: hp-progress, spine: ., m_effectBlood: $effect-blood}
              Figure: {figure: hero, animation: run}
              HurtFlashEffect: {}
              children: {bar: {extends: health-bar}}
        )");
    }

    ReactionProbe& Monster() const { return Named<ReactionProbe>("monster"); }
    std::string Animation() const { return Monster().spine->Playing().Name(); }
    // The share of the full width, from 0 to 1.
    float Fill(const std::string& bar) const {
        return Named<SpriteRenderer>("monster/bar/" + bar).Size().x / ObjectBase::MAX_WIDTH_PROGRESS;
    }
};

TEST_F(Damageable, AVolleySlowsOnceSplashesOnceAndEndsInTheFirstAnimation) {
    RunFor(0.5f);  // The dust of the hero's arrival settles.
    const int before = Level().ChildCount();
    Monster().Hurt(10, false, 8);
    RunFor(0.05f);
    Monster().Hurt(10, false, 0);
    EXPECT_EQ(Monster().currentHp(), 80);
    // Two hits, but one more child in the level: the splash of the second is left out while the
    // first still shows.
    EXPECT_EQ(Level().ChildCount(), before + 1);
    EXPECT_EQ(Animation(), "hit");
    EXPECT_EQ(Monster().spine->fill, 1);

    RunFor(1.1f);
    // Slowing and resuming frame the whole volley, while the knockback comes with each hit.
    EXPECT_EQ(Monster().steps, "slow knock6 knock0 resume ");
    EXPECT_EQ(Animation(), "run");
    EXPECT_EQ(Monster().spine->fill, 0);
    EXPECT_EQ(Level().ChildCount(), before);
}

TEST_F(Damageable, ABusyObjectTakesDamageWithoutAReaction) {
    // Each flag is tried alone, so either must be enough to suppress the reaction. The damage
    // still counts: 100 - 2 * 10 = 80.
    for (bool* busy : {&Monster().m_ignoreHit, &Monster().m_lockHurt}) {
        *busy = true;
        Monster().Hurt(10, false, 8);
        *busy = false;
    }
    EXPECT_EQ(Monster().currentHp(), 80);
    EXPECT_EQ(Monster().steps, "");
    EXPECT_EQ(Animation(), "run");
}

TEST_F(Damageable, TheBarTrailsStaysUnmirroredAndHides) {
    const Object& bar = Named("monster/bar");
    Monster().Owner().SetLocalScale({-2, 2});
    Monster().Hurt(25, false, 0);
    RunFor(0.25f);
    // The bar keeps a world scale of 1 under a parent of -2 and 2, so it is neither mirrored nor
    // enlarged.
    EXPECT_TRUE(IsNear(bar.Scale(), {1, 1}));
    EXPECT_FLOAT_EQ(Fill("hp-progress"), 0.75f);
    // The white strip still stands near full width after 0.25 s and reaches 0.75 only later.
    EXPECT_NEAR(Fill("hp-progress-white"), 1, 0.01f);
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(Fill("hp-progress-white"), 0.75f);
    EXPECT_TRUE(bar.IsActive());
    RunFor(0.1f);
    EXPECT_FALSE(bar.IsActive());
}

TEST_F(Damageable, DiesOnce) {
    Monster().Hurt(500, false, 0);
    Monster().Hurt(500, false, 0);
    RunFor(0.6f);
    // The second blow adds no steps, and no resume follows a death.
    EXPECT_EQ(Monster().steps, "slow knock0 dead ");
    EXPECT_EQ(Monster().currentHp(), 0);
    EXPECT_FALSE(Named("monster/bar").IsActive());
}

}  // namespace
}  // namespace stone
