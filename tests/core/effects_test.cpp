/*
 * Plays short scenes and checks what effect components leave behind: health, live objects, relayed
 * events, animation names, gradients and visible characters. Most tests build or spawn an object,
 * call its component, let simulated time pass and compare the state. RelayProbe supplies handlers
 * that a YAML level can name, so trigger events end up in a string whose order can be compared.
 */
#include "core/coroutine_helper.h"
#include "core/effects/animation_text.h"
#include "core/effects/effect_explosion.h"
#include "core/effects/particle_color_effect.h"
#include "enemies/object_base.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "support/level_test.h"
#include "support/target_dummy.h"

namespace stone {

class RelayProbe : public Component {
public:
    static void Describe(Schema<RelayProbe>& schema) {
        schema.Handler("Seen", &RelayProbe::Seen);
        schema.Handler("Lost", &RelayProbe::Lost);
    }

    std::string heard;

private:
    void Seen(Collider& other) { heard += "+" + other.Tag(); }
    void Lost() { heard += "-"; }
};

namespace {

using Effects = LevelTest;

// Writes through a pointer half a second after it starts, so the caller's flag must outlive the
// routine.
Routine ISetLater(bool* flag) {
    co_await Seconds(0.5f);
    *flag = true;
}

TEST_F(Effects, AnExplosionHurtsWhatItCatchesButNoLatecomer) {
    Play(kFlatGround, TargetDummy("caught", {8, 1}) + TargetDummy("late", {20, 1}));
    const Ref<Object> blast = Spawn("effect-explosion", {7, 1});
    blast->Require<EffectExplosion>().Init(30, 1.5f);
    RunFor(0.2f);
    // The blast is already 0.2 s old when this dummy is moved onto its centre. It keeps its 1000
    // points, while the dummy caught at the start drops to 970, one deduction of the 30 passed to
    // Init.
    Named("late").SetPosition({7, 1});
    RunFor(0.6f);
    EXPECT_EQ(Health(), 70);
    EXPECT_EQ(Named<ObjectBase>("caught").currentHp(), 970);
    EXPECT_EQ(Named<ObjectBase>("late").currentHp(), 1000);
    EXPECT_FALSE(blast);
}

TEST_F(Effects, OneShotEffectsRemoveThemselves) {
    for (const char* name : {"effect-dead", "effect-dust", "effect-blast", "effect-revival"}) {
        const Ref<Object> effect = Spawn(name);
        RunFor(0.2f);
        // Checked first, because an effect that never lived would also pass the removal check
        // below.
        EXPECT_TRUE(effect) << name;
        EXPECT_TRUE(RunUntil([&] { return !effect; }, 2)) << name;
    }
}

TEST_F(Effects, TheRelayDeliversInListOrder) {
    // The level below names RelayProbe as a component, so the type has to be registered before
    // Play reads it.
    Registry::Get().Add<RelayProbe>();
    Play(kFlatGround, R"(
        guard:
          position: [9, 1]
          RelayProbe: {}
          children:
            vision:
              layer: sensor
              BoxCollider: {trigger: true}
              Trigger2DHelper: {m_onTriggerEnter2D: [Lost, Seen], m_onTriggerExit2D: Lost}
    )");
    Hold(Key::Right, 1);
    // The enter list names Lost before Seen, which gives "-" and then "+Player"; leaving adds the
    // last "-". Lost takes no argument, yet it can be bound to an event that passes a collider.
    EXPECT_EQ(Named<RelayProbe>("guard").heard, "-+Player-");
}

TEST_F(Effects, AHostedRoutineEndsOnlyWithItsHost) {
    bool done[2]{};
    CoroutineHelper::NewCoroutine(ISetLater(&done[0]));
    // Clearing the world ends the first routine before its half second is up. The second call
    // comes after the clearing and must still find or make a host.
    World::Get().Clear();
    CoroutineHelper::NewCoroutine(ISetLater(&done[1]));
    RunFor(1);
    EXPECT_FALSE(done[0]);
    EXPECT_TRUE(done[1]);
}

TEST_F(Effects, AStatePlaysItsTransitionOneWayAndAnEmptyStateClearsTheTrack) {
    auto& handler = Build(R"(
Figure: {figure: hero}
AnimationHandler:
  m_spine: .
  m_statesAndAnimations: [{stateName: a, animations: fall}, {stateName: b, animations: idle}, {stateName: none}]
  m_stateTransitions: [{from: fall, to: idle, transition: land}]
)")
                        .Require<AnimationHandler>();
    const auto enter = [&](const char* state, float seconds = 0) {
        // Transitions are keyed by animation, not by state: b to a plays fall directly, while a to
        // b goes through land. An unlisted state leaves the track alone, so land runs on into
        // idle.
        handler.PlayAnimationForState(AnimationHandler::StringToHash(state), 0);
        RunFor(seconds);
        return handler.GetCurrentAnimation(0);
    };
    EXPECT_EQ(enter("b"), "idle");
    EXPECT_EQ(enter("a"), "fall");
    EXPECT_EQ(enter("b"), "land");
    EXPECT_EQ(enter("unlisted", 0.5f), "idle");
    EXPECT_EQ(enter("none", 4), "");
}

TEST_F(Effects, NewParticleColoursShowAtTheNextEnabling) {
    Object& effect = Build(R"({ParticleColorEffect: {m_startColor: "#ff0000"}, children: {a: {ParticleSystem: {}}}})");
    // Held by reference, so both comparisons below read the particle system's present gradient.
    const Gradient& colors = effect.Child<ParticleSystem>("a").StartColors();
    effect.Require<ParticleColorEffect>().ChangeParticleColor({kBlack, kWhite});
    EXPECT_EQ(colors, Gradient{Color::Hex(0xff0000)});
    effect.SetActive(false);
    effect.SetActive(true);
    EXPECT_EQ(colors, Gradient{kBlack});
}

TEST_F(Effects, ATextIsWrittenTwentyCharactersASecond) {
    Object& banner = Build("{Label: {}, AnimationText: {m_textMeshPro: .}}");
    banner.Require<AnimationText>().WritingTextEffect();
    RunFor(0.2f);
    EXPECT_EQ(banner.Require<Label>().visibleCharacters, 4);
    // At 20 a second, 0.2 s gives 4 characters. After 1.2 s the rate alone would give 24, but the
    // count stops at 8.
    RunFor(1);
    EXPECT_EQ(banner.Require<Label>().visibleCharacters, 8);
}

}  // namespace
}  // namespace stone
