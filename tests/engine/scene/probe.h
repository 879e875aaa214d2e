/*
 * Provides a component that records its life in a shared journal, and a fixture that registers it
 * and creates objects carrying it. The probe's described fields cover a plain number, a reference,
 * a list of structures and a binding, so tests can follow each through building and cloning. Tests
 * act on a probe, advance frames and then take the journal, which empties it for the next check.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/schema.h"
#include "support/engine_test.h"

namespace stone {

/// A component that writes its hooks into a journal, and does there whatever a test gives it to do.
class SceneProbe : public Component {
public:
    struct Link {
        static void Describe(Schema<Link>& schema) { schema.Field("to", &Link::to).Required(); }
        Ref<SceneProbe> to;
    };

    static void Describe(Schema<SceneProbe>& schema) {
        schema.Field("number", &SceneProbe::number).Positive();
        schema.Field("other", &SceneProbe::other);
        schema.Field("links", &SceneProbe::links);
        schema.Field("binding", &SceneProbe::binding);
        schema.Handler("Add", &SceneProbe::Add);
    }

    using Component::Listen;

    // One journal serves all probes, so it shows the order of hooks across objects. The fixture's
    // constructor clears it, or entries of an earlier test would remain.
    static inline std::vector<std::string> journal;

    int number = 1;
    Ref<Object> other;
    std::vector<Link> links;
    Binding binding;
    // Runs inside the destroy hook, after its journal entry; left empty it does nothing.
    std::function<void()> onDestroy;

private:
    void Add(int amount) { number += amount; }
    void Note(const std::string& hook) const { journal.push_back(hook + " " + Owner().Name()); }

    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Registry::Get().Add<SceneProbe>();
        SceneProbe::journal.clear();
    }

    static SceneProbe& MakeProbe(Object* parent = nullptr) {
        return World::Get().Create("probe", parent).Add<SceneProbe>();
    }
    // Hands over the entries and leaves an empty journal, so each call returns what happened since
    // the last one.
    static std::vector<std::string> TakeJournal() { return std::exchange(SceneProbe::journal, {}); }
};

}  // namespace stone
