/*
 * Arms the hero, fires at target dummies and reads from their lost health what the bullets did. A
 * test places its dummies through Play, picks a weapon with Arm, and then shoots with FireOnce,
 * which also waits for the bullets to land. Expected numbers come from the weapon configuration,
 * so rebalancing a weapon does not break the tests, while changing how damage, rays, range or
 * bursts are applied does. Others cover the choice of a target, hidden tiles, automatic fire and
 * boosters.
 */
#include <gmock/gmock.h>

#include "core/config/config_loader.h"
#include "core/main_controller.h"
#include "enemies/object_base.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "level/hero/obstacles.h"
#include "level/hero/player_bullet.h"
#include "level/hero/player_target.h"
#include "support/level_test.h"
#include "support/target_dummy.h"

namespace stone {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class HeroWeapon : public LevelTest {
protected:
    // Returns a reference to the configuration's own entry, not a copy. The id must exist there,
    // as the lookup is dereferenced unchecked.
    static const WeaponInfo& Arm(int id) {
        MainController::SelectWeapon(id, true);
        return *ConfigLoader::instance->weapons->GetWeapon(id);
    }

    // Counts down from the 1000 health that a dummy starts with, so harm done by a direct call to
    // Hurt is included.
    int Damage(const std::string& name) const { return 1000 - Named<ObjectBase>(name).currentHp(); }
    // Gives an empty string when nothing is aimed at, so a test can compare with a name in either
    // case.
    std::string TargetName() const {
        const ObjectBase* target = Named<PlayerTarget>("hero/aim-area").Target();
        return target ? target->Owner().Name() : "";
    }

    void FireOnce() {
        Tap(Key::S);
        // Long enough for the bullets and their bursts to be over before the damage is read.
        RunFor(1.5f);
    }
};

TEST_F(HeroWeapon, EveryWeaponFiresOneVolleyForATapAndKeepsItsPaceWhileHeld) {
    for (const WeaponInfo& weapon : ConfigLoader::instance->weapons->weapons) {
        SCOPED_TRACE(weapon.name);
        Play(kFlatGround, TargetDummy("dummy", {7.5, 0.7}));
        Arm(weapon.id);
        EXPECT_TRUE(ConfigLoader::instance->weapons->GetWeaponPrefab(weapon.id));

        // A burst hurts what it hits a second time.
        const int volley = weapon.damage * weapon.rays * (weapon.explodeAoe > 0 ? 2 : 1);
        FireOnce();
        // For example, damage 10 with 3 rays gives 30, or 60 if the bullets burst.
        EXPECT_EQ(Damage("dummy"), volley);

        // Holding for 2.3 intervals gives three volleys, at 0, 1 and 2 intervals, with 0.3 to
        // spare against rounding. At a fire speed of 2 that is 1.15 s with shots at 0, 0.5 and 1
        // s. With the tap before, the dummy has taken four.
        Hold(Key::S, 2.3f / weapon.fireSpeed);
        RunFor(1.5f);
        EXPECT_EQ(Damage("dummy"), 4 * volley);
        EXPECT_EQ(m_stage->Child("effect").ChildCount(), 1) << "only the aim marker stays";
    }
}

TEST_F(HeroWeapon, AVolleyFansOutEvenlyAndEndsAtItsRange) {
    Play();
    const WeaponInfo& weapon = Arm(8);
    // High above the ground and with physics off, the hero hovers and the bullets meet nothing, so
    // only their range can end them.
    Teleport({5, 30});
    Body().ActivePhysic(false);
    Tap(Key::S);
    RunFor(0.1f);

    std::vector<float> angles;
    const auto bullets = World::Get().FindAll<PlayerBullet>();
    for (const PlayerBullet* bullet : bullets) angles.push_back(bullet->Owner().Rotation());
    const float edge = weapon.angle / 2;
    // The outer bullets lie half the angle to either side: an angle of 30 gives 15, 0 and -15. The
    // matcher also demands exactly three bullets in this order, on which the choice of the middle
    // one below relies.
    ASSERT_THAT(angles, ElementsAre(FloatNear(edge, 0.1f), FloatNear(0, 0.1f), FloatNear(-edge, 0.1f)));

    // The reference turns empty when the bullet is destroyed, which a plain pointer from the list
    // would not show.
    const Ref<PlayerBullet> middle = bullets[1];
    float reach = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Overwritten each frame while the bullet lives, so its last value is the distance at
            // which it vanished.
            if (middle) reach = middle->Position().x - Hero().gunRootPos().x;
            return !middle;
        },
        5))
        << "the middle bullet still flies after 5 s";
    EXPECT_NEAR(reach, weapon.range, 0.5f);
}

TEST_F(HeroWeapon, APiercingBulletPassesItsNumberOfTheLivingAndAllOfTheDead) {
    std::string row;
    for (int i = 0; i < 5; ++i) row += TargetDummy(std::to_string(i), {8 + 1.5 * i, 0.7});
    Play(kFlatGround, row);
    const int damage = Arm(5).damage;
    // Kills the second of five in the row. The bullet must pass it without spending a pierce: it
    // hurts 0, 2 and 3 and is used up before 4.
    Named<ObjectBase>("1").Hurt(1000, false, 0);
    FireOnce();
    EXPECT_THAT((std::array{Damage("0"), Damage("2"), Damage("3"), Damage("4")}),
                ElementsAre(damage, damage, damage, 0));
}

TEST_F(HeroWeapon, ABurstReachesAsFarAsItsWeaponSays) {
    for (const WeaponInfo& weapon : ConfigLoader::instance->weapons->weapons) {
        if (weapon.explodeAoe == 0) continue;
        SCOPED_TRACE(weapon.name);
        // Only the first dummy is in the line of fire; the others hang above it, one at the
        // burst's radius and one a unit beyond. With a radius of 2 they are at heights 2.7 and
        // 3.7.
        Play(kFlatGround, TargetDummy("hit", {8.5, 0.7}) + TargetDummy("near", {8.5, 0.7 + weapon.explodeAoe}) +
                              TargetDummy("far", {8.5, 1.7 + weapon.explodeAoe}));
        Arm(weapon.id);
        FireOnce();
        // Single damage, without the doubling that a direct hit gets, as only the burst reaches
        // this one.
        EXPECT_EQ(Damage("near"), weapon.damage * weapon.rays);
        EXPECT_EQ(Damage("far"), 0);
    }
}

TEST_F(HeroWeapon, AimsAtTheNearestThatItSeesAhead) {
    Play({"        #           ",  //
          "     H  #           ",  //
          "####################"},
         TargetDummy("behind", {3, 0.7}) + TargetDummy("walled", {10, 0.5}) + TargetDummy("high", {8, 5}) +
             TargetDummy("far", {12, 6}));
    // Two others are closer: one stands at the hero's back, and one behind the wall in column 8.
    EXPECT_EQ(TargetName(), "high");
    FireOnce();
    EXPECT_GT(Damage("high"), 0);

    Named<ObjectBase>("high").Hurt(1000, false, 0);
    RunFor(0.1f);
    EXPECT_EQ(TargetName(), "far");
    Tap(Key::Left);
    RunFor(0.1f);
    // The tap turns the hero round, which swaps the side on which targets are looked for.
    EXPECT_EQ(TargetName(), "behind");
    Destroy(Named("behind"));
    RunFor(0.1f);
    EXPECT_FALSE(m_stage->Child("effect/aim-marker").IsActive());
}

TEST_F(HeroWeapon, HiddenTilesBlockSightAndBulletsUntilTheyAreRevealed) {
    Play(kFlatGround, TargetDummy("dummy", {12, 0.7}) +
                          "veil: {position: [9, 2], tag: ground-hidden, layer: hidden, "
                          "BoxCollider: {size: [2, 4], trigger: true}}");
    // The veil spans 8 to 10 across and 0 to 4 up, right between the hero and the dummy. It is a
    // trigger, so nothing collides with it in the ordinary way; sight and bullets have to heed it
    // by themselves until it is marked active.
    auto& veil = Named("veil").Add<HiddenArea>();
    FireOnce();
    EXPECT_EQ(TargetName(), "");
    EXPECT_EQ(Damage("dummy"), 0);

    veil.active = true;
    FireOnce();
    EXPECT_EQ(TargetName(), "dummy");
    EXPECT_GT(Damage("dummy"), 0);
}

TEST_F(HeroWeapon, AutoFireShootsOnlyWhileThereIsATargetAndSurvivesAStop) {
    Play(kFlatGround, TargetDummy("dummy", {40, 0.7}));
    const Vec2 button = Camera::Main()->SceneToScreen(m_stage->Child("canvas/pad/auto-fire").Position());
    Input::Get().BeginTouch(1, button);
    Input::Get().EndTouch(1, button);
    // Automatic fire is on from here, but the dummy is far away, so a full second must pass
    // without a bullet.
    EXPECT_FALSE(RunUntil([] { return World::Get().Find<PlayerBullet>(); }, 1));
    EXPECT_FALSE(m_stage->Child("canvas/pad/fire").IsActive());

    GameController::StopPlayer();
    // The dummy is now near enough to shoot at, and only the stop holds the fire back. After the
    // resume it starts without another tap on the switch.
    Teleport({35, 0});
    RunFor(1);
    EXPECT_EQ(Damage("dummy"), 0);
    GameController::ResumePlayer();
    RunFor(1);
    EXPECT_GT(Damage("dummy"), 20);
}

TEST_F(HeroWeapon, ChallengeBoostersAddUpAndLastForTheRun) {
    MainModel::modePlaying = ModeType::Challenge;
    Play(kFlatGround, TargetDummy("dummy", {9, 0.7}));
    ChallengeController::DetailGacha({{BoosterType::DamageUp, 20}, {BoosterType::HealOnKill, 7}});
    RunFor(6);
    ChallengeController::DetailGacha({{BoosterType::DamageUp, 30}});
    RunFor(3);
    // The booster's show on the hero has ended by now, while its effect, checked next, goes on.
    EXPECT_FALSE(Named("hero/booster-damage").IsActive());

    FireOnce();
    // The two boosters add up to 50 percent, which makes three halves of the damage. Applied one
    // after the other they would give 1.2 * 1.3 = 1.56 instead.
    EXPECT_EQ(Damage("dummy"), ConfigLoader::instance->weapons->GetWeapon(1)->damage * 3 / 2);
    GameController::UpdateHealth(-50);
    Named<ObjectBase>("dummy").Dead();
    // 100 - 50 leaves 50, and the kill heals 7.
    EXPECT_EQ(Health(), 57);
}

}  // namespace
}  // namespace stone
