/*
 * Builds particle systems from short field lists, runs simulated time and compares what they
 * emitted with worked-out counts, places and lifetimes. The fixture wraps the fields in a
 * description, builds the object and returns its component, which the tests read after a run. Time
 * is moved on by RunFor and Frame, so each reading belongs to a known moment.
 */
#include "engine/render/particle_system.h"

#include "support/engine_test.h"

namespace stone {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Emitter(const std::string& fields) {
        return Build("ParticleSystem: {" + fields + "}").Require<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsAsAuthored) {
    // After one second a looping burst of 7 with duration 0.4 has fired at 0, 0.4 and 0.8, which
    // makes 21. A rate of 21 for 0.5 s gives 10.5, counted as 10.
    const std::pair<const char*, int> aliveAfterASecond[] = {
        {"burst: 7, lifetime: 5", 7},
        {"burst: 7, lifetime: 0.5", 0},
        {"burst: 7, lifetime: 5, delay: 2", 0},
        {"burst: 7, lifetime: 5, autoPlay: false", 0},
        {"burst: 7, lifetime: 5, loop: true, duration: 0.4", 21},
        {"rate: 21, lifetime: 5, duration: 0.5", 10},
        {"rate: 10.2, lifetime: 5, loop: true, simulationSpeed: 2", 20},
        {"rate: 100, lifetime: 5, loop: true, limit: 30", 30},
        {"rate: 2.1, lifetime: 5, loop: true, prewarm: true", 10},
    };
    for (const auto& [fields, count] : aliveAfterASecond) {
        const ParticleSystem& system = Emitter(fields);
        RunFor(1);
        EXPECT_EQ(system.ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, OnlyRealTimeSystemsRunWhilePaused) {
    Time::SetScale(0);
    const ParticleSystem& scaled = Emitter("rate: 10");
    const ParticleSystem& real = Emitter("rate: 10, realTime: true");
    RunFor(0.55f);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(real.ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, SceneSpaceParticlesStayBehindAndAllFallDownTheScreen) {
    for (const bool sceneSpace : {false, true}) {
        ParticleSystem& system = Emitter(fmt::format("burst: 1, lifetime: 5, gravity: 4, sceneSpace: {}", sceneSpace));
        system.Owner().SetRotation(90);
        Frame();
        system.Owner().SetPosition({10, 0});
        // Gravity 4 for one second gives a fall of 4 / 2 = 2 units, down the screen in spite of
        // the owner's rotation.
        RunFor(1);
        EXPECT_TRUE(IsNear(system.Bounds().Center(), {sceneSpace ? 0 : 10, -2}, 0.05f));
    }
}

TEST_F(ParticleSystemTest, AnEffectDestroysItselfAfterItsLastLayer) {
    const Ref<Object> effect = Build(R"(
        ParticleSystem: {burst: 1, lifetime: 0.2, destroyWhenDone: true}
        children: {smoke: {ParticleSystem: {burst: 1, lifetime: 1}}}
    )");
    // The parent's own particle is gone after 0.2 s, but the child's lives for 1 s and holds the
    // whole effect until then.
    RunFor(0.9f);
    EXPECT_TRUE(effect);
    RunFor(0.2f);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace stone
