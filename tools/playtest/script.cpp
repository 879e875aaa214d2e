/*
 * Runs a test script against a session, one step a line. `RunScript` wraps each line in `Words`,
 * looks its first word up in `kSteps` and calls the function found there, which reads its own
 * arguments from the same `Words`. Steps report trouble by throwing a `Failure`, and `RunScript`
 * adds the script name, line number and text of the step before passing it on. The first failure
 * ends the script.
 */
#include "playtest/script.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/base/text.h"
#include "playtest/level_setup.h"
#include "playtest/pilot/pilot.h"
#include "playtest/session.h"

namespace stone::playtest {
namespace {

/// The words of one line.
class Words {
public:
    explicit Words(const std::string& line) : m_stream(line) {}

    // Skips the space before the next word, which `AtQuote` relies on for its look at the next
    // character. A word that begins with '#' starts a remark; a '#' within a word or in quotes
    // does not.
    bool AtEnd() { return (m_stream >> std::ws).peek() == EOF || m_stream.peek() == '#'; }
    bool AtQuote() { return !AtEnd() && m_stream.peek() == '"'; }

    std::string Text() {
        std::string word;
        // `quoted` takes a plain word up to the next space, or everything between quotes, spaces
        // included. That is how a path with spaces gets through.
        if (AtEnd() || !(m_stream >> std::quoted(word))) throw Failure("the step is incomplete");
        return word;
    }

    template <class T>
    T Number() {
        const std::string word = Text();
        const std::optional<T> number = ParseNumber<T>(word);
        if (!number) throw Failure(fmt::format("'{}' is not a number", word));
        return *number;
    }

    template <class Table>
    auto Choice(const Table& choices) {
        const std::string word = Text();
        // Works for any table of pairs with the name first, such as the maps of steps and the list
        // of actions.
        const auto choice = std::ranges::find(choices, word, &Table::value_type::first);
        if (choice == choices.end()) throw Failure(fmt::format("'{}' is not understood", word));
        return choice->second;
    }

private:
    std::istringstream m_stream;
};

// Holds references alone, so it is good for the one step that it is passed to.
struct Context {
    Session& session;
    Words& words;
    std::ostream& output;
};

using Step = void (*)(const Context&);

const auto kActions = NamesOf(Action{});

// The conditions have the same form as the steps, so `until` picks one here and calls it with its
// own context to read the rest of the line.
const std::map<std::string, Step> kConditions = {
    {"scene", [](const Context& c) { c.session.UntilScene(c.words.Text()); }},
    {"control", [](const Context& c) { c.session.UntilControl(); }},
    {"shown", [](const Context& c) { c.session.UntilShown(c.words.Text()); }},
    {"hidden", [](const Context& c) { c.session.UntilHidden(c.words.Text()); }},
};

void Store(const Context& c) {
    const std::string key = c.words.Text();
    // Quotes decide the type: `set key "5"` stores text and `set key 5` a whole number. The flush
    // matters because `Launch` opens the store anew and sees just what was flushed.
    c.session.Stored().Set(key, c.words.AtQuote() ? Settings::Value(c.words.Text()) : c.words.Number<std::int64_t>());
    c.session.Stored().Flush();
}

void SetRemote(const Context& c) {
    const std::string key = c.words.Text();
    std::ostringstream json;
    if (c.words.AtQuote()) {
        // The quotes were taken off in reading, and JSON needs them, so text gets them back.
        // Without quotes the word passes as it is, for values such as 5 or true.
        json << std::quoted(c.words.Text());
    } else {
        json << c.words.Text();
    }
    c.session.SetRemote(key, json.str());
}

void LaunchChallenge(const Context& c) {
    // Arguments are read in statements of their own, since C++ leaves open in which order the
    // arguments of one call are evaluated.
    const int level = c.words.Number<int>();
    const int difficulty = c.words.Number<int>();
    if (difficulty < 0 || difficulty > 2) throw Failure("a difficulty runs from 0 to 2");
    LaunchIntoChallenge(c.session, level, difficulty);
}

/// What has been printed goes out first, so that a test that reads it before the kill sees it all.
void StopTheProcess() {
    std::fflush(nullptr);
    // SIGSTOP can't be caught or ignored. If the process is continued rather than killed, it goes
    // on from here.
    std::raise(SIGSTOP);
}

/// The process stops where it stands, for a test to read the save as a kill would leave it, and to kill it. With
/// "after N saves", it plays on and stops right after the Nth flush of the store from here on, within the frame that
/// made it, until the next launch.
void Halt(const Context& c) {
    if (c.words.AtEnd()) return StopTheProcess();
    if (c.words.Text() != "after") throw Failure("'halt' takes nothing, or 'after N saves'");
    const int saves = c.words.Number<int>();
    if (saves < 1) throw Failure("a halt comes after one save or more");
    if (c.words.Text() != "saves") throw Failure("'halt after N' ends with 'saves'");
    // The callback keeps its own count. After 3 saves, it goes from 3 to 2 to 1 to 0 and stops
    // within the third flush; later flushes take it below 0 and do nothing.
    c.session.Stored().flushedEvent.Add(Callback<>::Unowned([left = saves]() mutable {
        if (--left == 0) StopTheProcess();
    }));
}

void PrintTree(const Context& c) {
    for (const std::string& path : Session::TappablePaths()) c.output << path << '\n';
}

void Drag(const Context& c) {
    const std::string path = c.words.Text();
    const auto x = c.words.Number<float>();
    const auto y = c.words.Number<float>();
    // A drag without a time takes a quarter of a second.
    c.session.Drag(path, {x, y}, c.words.AtEnd() ? 0.25f : c.words.Number<float>());
}

// A new step must read all of its words: `RunScript` rejects a line on which some are left over.
const std::map<std::string, Step> kSteps = {
    {"set", Store},
    {"remote", SetRemote},
    {"launch", [](const Context& c) { c.session.Launch(); }},
    {"level", [](const Context& c) { LaunchIntoLevel(c.session, c.words.Text()); }},
    {"challenge", LaunchChallenge},
    {"video", [](const Context& c) { c.session.WatchVideo(); }},
    {"pilot", [](const Context& c) { c.output << PilotLevel(c.session).ToJson() << '\n'; }},
    {"wait", [](const Context& c) { c.session.Wait(c.words.Number<float>()); }},
    {"clock", [](const Context& c) { c.session.Calendar().Advance(std::chrono::seconds(c.words.Number<int>())); }},
    {"until", [](const Context& c) { c.words.Choice(kConditions)(c); }},
    {"press", [](const Context& c) { c.session.Hold(c.words.Choice(kActions), true); }},
    {"release", [](const Context& c) { c.session.Hold(c.words.Choice(kActions), false); }},
    {"tap", [](const Context& c) { c.session.Tap(c.words.Text()); }},
    {"drag", Drag},
    {"shot", [](const Context& c) { c.session.Shot(c.words.Text()); }},
    {"tree", PrintTree},
    {"halt", Halt},
    {"state", [](const Context& c) { c.output << c.session.State() << '\n'; }},
};

}  // namespace

void RunScript(Session& session, const std::string& script, std::string_view name, std::ostream& output) {
    std::istringstream lines(script);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        Words words(line);
        if (words.AtEnd()) continue;
        try {
            words.Choice(kSteps)({session, words, output});
            if (!words.AtEnd()) throw Failure(fmt::format("'{}' is one word too many", words.Text()));
        } catch (const Failure& failure) {
            // The line has a word on it, or it would have been skipped above, so there is a first
            // character to find.
            const std::string_view step = std::string_view(line).substr(line.find_first_not_of(' '));
            throw Failure(fmt::format("{}:{}: {}: {}", name, number, step, failure.what()));
        }
    }
}

}  // namespace stone::playtest
