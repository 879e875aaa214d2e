/*
 * Checks the life of objects and components in the world: the order of hooks, cloning, removal,
 * reparenting, scene changes, events, messages and templates. Most tests build a small tree,
 * change it and advance frames, then compare the journal, the references or the placement. Several
 * act from inside a callback, where objects and handlers disappear while the engine is still
 * working through them. The last two build from templates and check what is inherited and what is
 * refused.
 */
#include <gmock/gmock.h>

#include "probe.h"

namespace stone {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(SceneTest, AllCreationHooksRunBeforeAnyStartHookAndWaitForActivation) {
    Object& root = Build("children: {a: {SceneProbe: {}}, b: {SceneProbe: {}}, late: {active: false, SceneProbe: {}}}");
    EXPECT_THAT(TakeJournal(), ElementsAre("create a", "create b"));
    // Disabled between creation and the first frame, b gets neither a start nor an update,
    // although its create hook has run.
    root.Child<SceneProbe>("b").SetEnabled(false);
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("start a", "update a"));

    root.Child("a").SetActive(false);
    root.Child("late").SetActive(true);
    Frame();
    // The late object is created on its first activation and still gets its start and its first
    // update within this frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("create late", "start late", "update late"));
    EXPECT_EQ(World::Get().FindAll<SceneProbe>().size(), 2U);
}

TEST_F(SceneTest, ACloneRemapsReferencesIntoItselfAndKeepsTheOthers) {
    Object& root = Build(R"(
        children:
          outside: {}
          original:
            SceneProbe: {other: outside, links: [{to: inner}], binding: inner.Add}
            children: {inner: {SceneProbe: {}}})");
    auto& original = root.Child<SceneProbe>("original");
    // Set after building, so the copy must take the current value and not the one described.
    original.number = 7;

    // The copy is placed under its own original. It must hold only the inner child and not a copy
    // of itself, which the child count below checks.
    const SceneProbe& copy = Clone(original, &original.Owner());
    auto& inner = copy.Owner().Child<SceneProbe>("inner");
    EXPECT_EQ(copy.number, 7);
    EXPECT_EQ(copy.other, &root.Child("outside"));
    EXPECT_EQ(copy.links.at(0).to, &inner);
    EXPECT_EQ(copy.Owner().ChildCount(), 1);
    copy.binding.Call(4);
    // The binding was remapped along with the link, so the call reaches the copy's inner probe, 1
    // + 4 = 5, and leaves the original's at 1.
    EXPECT_EQ(inner.number, 5);
    EXPECT_EQ(root.Child<SceneProbe>("original/inner").number, 1);
}

TEST_F(SceneTest, ARemovalHookStillSeesItsPlaceAndCanCloneAndRescueAChild) {
    Object& parent = Build("position: [5, 0]");
    const Ref<SceneProbe> carrier = MakeProbe(&parent);
    const Ref<SceneProbe> rider = MakeProbe(&carrier->Owner());
    const Ref<SceneProbe> cargo = MakeProbe(&carrier->Owner());
    Ref<SceneProbe> twin;
    // While this runs the carrier still has its parent and children. The rider leaves the tree and
    // lives on, while the cargo dies with the carrier and only its clone remains.
    carrier->onDestroy = [&] {
        rider->Owner().SetParent(nullptr);
        twin = Clone(cargo, carrier->Owner().Parent());
    };

    Destroy(carrier, 0.5f);
    RunFor(0.4f);
    EXPECT_TRUE(carrier);
    RunFor(0.2f);
    EXPECT_FALSE(carrier || cargo);
    ASSERT_TRUE(rider && twin);
    // Moved to the root, the rider keeps its place in the scene, which it had from the parent at
    // (5, 0).
    EXPECT_EQ(rider->Position(), Vec2(5, 0));
    EXPECT_EQ(twin->Owner().Parent(), &parent);
    // Reaching through a reference whose target is gone ends the program with a message, hence a
    // death test.
    EXPECT_DEATH((void)carrier->number, "absent SceneProbe");
}

TEST_F(SceneTest, ReparentingKeepsTheScenePlacementUnderMirrorsAndSurvivesScaleZero) {
    Object& mirror = Build("{position: [3, 1], rotation: 30, scale: [-2, 2]}");
    Object& object = Build("{position: [7, 4], rotation: 10}");
    // A point away from the object's own origin shows changes of rotation, scale and mirroring
    // too, which its position alone would hide.
    const Vec2 corner = object.ToScene({1, 1});
    object.SetParent(&mirror);
    EXPECT_TRUE(IsNear(object.ToScene({1, 1}), corner));
    EXPECT_NEAR(object.Rotation(), 10, 1e-3);

    Object& collapsed = Build("scale: 0");
    // A parent of scale zero cannot be inverted to find a local placement. The object must still
    // come out at (7, 4) once the scale is 1 again.
    object.SetParent(&collapsed);
    collapsed.SetLocalScale(1);
    EXPECT_TRUE(IsNear(object.Position(), {7, 4}));
}

TEST_F(SceneTest, AHeldSceneOpensOnlyWhenReleasedAndSparesSurvivors) {
    Define("scenes", "Next: {SceneProbe: {}}");
    const Ref<SceneProbe> mortal = MakeProbe();
    const Ref<SceneProbe> survivor = MakeProbe(&mortal->Owner());
    // The survivor is a child of an object that goes with the old scene, so keeping it must also
    // save it from its parent's end.
    World::Get().KeepAcrossScenes(survivor->Owner());

    const auto held = World::Get().HoldScene("Next");
    RunFor(0.1f);
    // Time passing is not enough to open a held scene; the old one stays until the release and the
    // frame after it.
    EXPECT_TRUE(mortal);
    held->Release();
    Frame();
    EXPECT_EQ(World::Get().SceneName(), "Next");
    EXPECT_TRUE(survivor && !mortal);
}

TEST_F(SceneTest, HandlersMayChangeTheEventThatCallsThem) {
    Event<int> event;
    std::string calls;
    SceneProbe& first = MakeProbe();
    SceneProbe& removed = MakeProbe();
    SceneProbe& destroyed = MakeProbe();
    SceneProbe& last = MakeProbe();
    // The handler changes the list it is called from and destroys its own probe, yet it must run
    // to its end, since it still writes to the string after that.
    first.Listen(event, [&] {
        event.Remove(&removed);
        DestroyNow(destroyed);
        DestroyNow(first);
        last.Listen(event, [&] { calls += "added "; });
        calls += "first ";
    });
    removed.Listen(event, [&] { calls += "removed "; });
    destroyed.Listen(event, [&] { calls += "destroyed "; });
    last.Listen(event, [&](int value) { calls += fmt::format("last{} ", value); });

    event.Raise(1);
    event.Raise(2);
    // The removed and destroyed handlers are skipped within the same raise. The one added during
    // the first raise is called from the second on, after those that were there before.
    EXPECT_EQ(calls, "first last1 last2 added ");
}

TEST_F(SceneTest, AMessageThatNothingAnswersIsAnError) {
    Object& object = MakeProbe().Owner();
    object.Send("Subtract", 1);
    // The handler takes an int, and a float is not converted to fit, so this counts as unanswered.
    // Both failures are reported as errors and not thrown.
    object.Send("Add", 1.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Subtract(int)"), HasSubstr("Add(float)")));
}

TEST_F(SceneTest, ATemplateExtendsAnotherAndTwoMayReferToEachOther) {
    // The base names a template that is defined after it, so references must be resolved once both
    // are known. A child set to ~ is dropped from what is inherited, while one given again is
    // merged: kept has scale 2 from the base and rotation 5 from the derived one.
    Define("templates", R"(
        base: {tag: wall, SceneProbe: {number: 3, other: $derived}, children: {kept: {scale: 2}, dropped: {}}}
        derived: {extends: base, SceneProbe: {number: 4, other: $base}, children: {dropped: ~, kept: {rotation: 5}}})");
    const Object& object = Spawn("derived");
    EXPECT_TRUE(object.HasTag("wall"));
    EXPECT_EQ(object.Get<SceneProbe>()->number, 4);
    // A reference with $ leads to the template itself, not to an object spawned from it.
    EXPECT_EQ(object.Get<SceneProbe>()->other, Assets::Get().FindTemplate("base"));
    EXPECT_EQ(object.ChildCount(), 1);
    EXPECT_EQ(object.Child("kept").LocalScale(), Vec2(2, 2));
    EXPECT_EQ(object.Child("kept").LocalRotation(), 5);
}

TEST_F(SceneTest, ABrokenTemplateIsRefusedWithItsLineAndTheReason) {
    // The row with $built-4 depends on its place: it is the fourth text built in this test, and so
    // the one that bears that name. Rows added before it would change the number.
    const std::pair<const char*, const char*> cases[] = {
        {"Nonsense: {}", "no component 'Nonsense'"},
        {"SceneProbe: {colour: 1}", "no field 'colour'"},
        {"SceneProbe: {number: many}", "'many' is not a whole number"},
        {"SceneProbe: {other: $built-4}", "cannot name itself"},
        {"SceneProbe: {number: 0}", "number of SceneProbe must be above 0"},
        {"SceneProbe: {other: nowhere}", "no object 'nowhere'"},
        {"SceneProbe: {other: $nothing}", "no template '$nothing'"},
        {"SceneProbe: {links: [{}]}", "to of Link must be given"},
        {"SceneProbe: {binding: Subtract}", "nothing answers the handler 'Subtract'"},
        {"layer: attic", "no layer 'attic'"},
        {"extends: nothing", "no template 'nothing'"},
        {"tag: again", "'tag' is given twice"},
    };
    for (const auto& [line, reason] : cases) {
        const std::string yaml = std::string("tag: any\n") + line;
        EXPECT_THAT([&] { Build(yaml); },
                    testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("test:2: "), HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace stone
