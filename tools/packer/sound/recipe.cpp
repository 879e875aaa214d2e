/*
 * Turns a recipe into strikes, each a chain of sox effects with a start and a gain, and mixes
 * these into one sound. The constructor does the expanding and the checks of keys and times, so
 * `Render` only has to run effects. `Fingerprint` spells out the same expanded strikes and
 * settings as text.
 */
#include "packer/sound/recipe.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "packer/sound/studio.h"

namespace stone::packer {
namespace {

// Stops a voice that leads back to itself. Nested calls count too, so one text can hold 99 at the
// most.
constexpr int kMostExpansions = 100;
constexpr float kLongestSeconds = 10;
/// Layers are brought to one loudness before their gains apply, so that a gain means the same for noise and for tone.
constexpr double kLayerLoudness = -20;

void RefuseOtherKeys(const Data& map, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : map.Entries()) {
        if (std::ranges::count(known, key) == 0)
            value.Fail(fmt::format("'{}' is not one of {}", key, fmt::join(known, ", ")));
    }
}

float NumberOr(const Data& map, std::string_view key, float fallback) {
    const Data* number = map.Find(key);
    return number ? number->Float() : fallback;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Goes on searching behind the inserted text, so a replacement that contains `from` cannot
    // loop for ever.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// Replaces each call "name(arguments)" by that voice, until only sox effects are left.
std::string Expand(std::string text, const Data& source, const Data& voices) {
    for (int count = 0; count < kMostExpansions; ++count) {
        const auto open = text.find('(');
        if (open == text.npos) return text;
        const auto close = text.find(')', open);
        if (close == text.npos) source.Fail("a '(' is not closed");

        // Without a space before the name `rfind` gives `npos`, and adding 1 makes it 0, the start
        // of the text.
        const auto start = text.rfind(' ', open) + 1;
        const std::string name = text.substr(start, open - start);
        const Data* voice = voices.Find(name);
        if (!voice) source.Fail(fmt::format("there is no voice '{}'", name));

        std::string body = voice->Text();
        int number = 0;
        for (const std::string& argument : SplitWords(text.substr(open + 1, close - open - 1))) {
            // A voice "synth $1 sine $2" called as "beep(0.2 440)" becomes "synth 0.2 sine 440".
            // An argument without its parameter is one too many, and a '$' left over at the end
            // means one too few.
            const std::string parameter = fmt::format("${}", ++number);
            if (body.find(parameter) == body.npos) source.Fail(fmt::format("too many arguments for '{}'", name));
            ReplaceAll(body, parameter, argument);
        }
        if (body.find('$') != body.npos) source.Fail(fmt::format("too few arguments for '{}'", name));
        // The body may hold calls itself; the next round finds them.
        text.replace(start, close + 1 - start, body);
    }
    source.Fail("a voice calls itself");
}

}  // namespace

Recipe::Recipe(const Data& data, const Data& voices) {
    RefuseOtherKeys(data, {"layers", "effects", "level", "loop"});
    for (const Data& layer : data.At("layers").Items()) AddLayer(layer, voices);
    m_level = NumberOr(data, "level", 0);
    if (const Data* effects = data.Find("effects")) {
        m_effects = Expand(effects->Text(), *effects, voices);
        // Kept so that `Render` can blame the right place when these effects fail.
        m_effectsOrigin = effects->Where();
    }
    if (const Data* loop = data.Find("loop")) {
        m_loop = loop->Float();
        if (*m_loop <= 0 || *m_loop > kLongestSeconds)
            loop->Fail(fmt::format("a loop lasts from 0 to {} seconds", kLongestSeconds));
    }
}

void Recipe::AddLayer(const Data& layer, const Data& voices) {
    // A layer that is only text is a single strike, with the start and gain that `Strike` has by
    // default.
    if (layer.IsScalar()) return m_strikes.push_back({layer.Where(), Expand(layer.Text(), layer, voices)});

    RefuseOtherKeys(layer, {"play", "gain", "at", "notes", "times", "every"});
    const Data* at = layer.Find("at");
    const Data* notes = layer.Find("notes");
    const Data* times = layer.Find("times");

    std::vector<float> starts;
    if (at && at->IsList()) {
        for (const Data& start : at->Items()) starts.push_back(start.Float());
    } else {
        starts.push_back(NumberOr(layer, "at", 0));
    }
    // Without notes the run is one empty note, so that the layer still plays.
    const std::vector<std::string> run = notes ? SplitWords(notes->Text()) : std::vector<std::string>{""};
    // `times` repeats the whole run: notes "C4 E4" with `times` 3 give six strikes. With `at` 1
    // and `every` 0.5 they start from 1 to 3.5 seconds.
    const int count = int(run.size()) * (times ? times->Int() : 1);
    const float every = NumberOr(layer, "every", 0);

    for (const float start : starts) {
        for (int i = 0; i < count; ++i) {
            const float time = start + float(i) * every;
            if (time < 0 || time > kLongestSeconds)
                layer.Fail(fmt::format("a layer plays from 0 to {} seconds", kLongestSeconds));
            std::string play = layer.At("play").Text();
            // Has to come before `Expand`, so that the note can be an argument of a voice and no
            // '$' is left to be taken for a missing one.
            ReplaceAll(play, "$note", run[i % run.size()]);
            m_strikes.push_back({layer.Where(), Expand(play, layer, voices), time, NumberOr(layer, "gain", 0)});
        }
    }
}

// Origins are left out, so moving a recipe within its file changes nothing. A loop of 0 stands for
// none, as the constructor refuses that length.
std::string Recipe::Fingerprint() const {
    std::string text = fmt::format("{}|{}|{}", m_effects, m_loop.value_or(0), m_level);
    for (const Strike& strike : m_strikes) text += fmt::format("\n{}|{}|{}", strike.effects, strike.at, strike.gain);
    return text;
}

Bytes Recipe::Render(const Studio& studio) const {
    Waveform mix;
    std::map<std::string, Waveform> synthesised;
    for (const Strike& strike : m_strikes) {
        Waveform& sound = synthesised[strike.effects];
        if (sound.samples.empty()) sound = Blaming(strike.origin, [&] { return studio.Synthesise(strike.effects); });
        // Strikes with equal effects share one waveform, which is changed in place. Measuring it
        // anew undoes the gain before: after a strike with gain -6 it is at -26, so one with gain
        // 0 raises it by 6.
        sound.Amplify(kLayerLoudness + strike.gain - sound.Loudness());
        mix.Mix(sound, strike.at);
    }
    // Effects such as an echo can lengthen the mix, so the tail is trimmed and the loop folded
    // only after them.
    if (!m_effects.empty()) mix = Blaming(m_effectsOrigin, [&] { return studio.Process(mix, m_effects); });
    mix.TrimTail();
    if (m_loop) mix.Fold(*m_loop);
    return studio.Master(mix, m_level);
}

}  // namespace stone::packer
