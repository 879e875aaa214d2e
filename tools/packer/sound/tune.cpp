/*
 * Renders ABC notation to an Ogg file: abc2midi makes a MIDI file, fluidsynth plays it to raw
 * stereo floats, and Waveform and Studio trim, loop and master the result. The constructor reads
 * only the '%%pack' lines, which set the loop and the level; the whole text still goes to
 * abc2midi.
 */
#include "packer/sound/tune.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "packer/build.h"
#include "packer/sound/midi_length.h"
#include "packer/sound/studio.h"

namespace stone::packer {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

}  // namespace

Tune::Tune(std::string abc, Origin origin) : m_abc(std::move(abc)), m_origin(origin) {
    std::istringstream lines(m_abc);
    // The parameter counts the lines, while m_origin, copied before the loop, stays at the first
    // one.
    for (std::string line; std::getline(lines, line); ++origin.line) {
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty() || words[0] != "%%pack") continue;
        if (words.size() == 2 && words[1] == "loop") {
            m_loop = true;
        } else if (words.size() == 3 && words[1] == "level") {
            m_level = Data::Scalar(words[2], origin).Float();
        } else {
            origin.Fail("expected '%%pack loop' or '%%pack level DECIBELS'");
        }
    }
}

Bytes Tune::Render(const Studio& studio) const {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // abc2midi starts.
    std::ofstream(studio.File("tune.abc")) << m_abc;

    // abc2midi succeeds whatever it meets, so its remarks are the only sign of a bar with a beat too many.
    static const std::regex kRemark(R"((?:Error|Warning) in line-char (\d+)-\d+ : *([^\n]*))");
    const std::string remarks = studio.Run({"abc2midi", "tune.abc", "-o", "tune.mid"});
    if (std::smatch remark; std::regex_search(remarks, remark, kRemark)) Fail(std::stoi(remark[1]), remark.str(2));
    if (!fs::exists(studio.File("tune.mid")))
        throw SoundError("there is no tune: it starts with 'X:1' and needs a 'K:' line");
    if (!fs::exists(kSoundFont)) throw SoundError(std::string("the instruments are missing: ") + kSoundFont);

    // An empty configuration keeps the user's own fluidsynth settings out of the result.
    studio.Run(
        SplitWords("fluidsynth -niq -f /dev/null -g 0.4 -o synth.reverb.room-size=0.5 -o synth.reverb.level=0.7 -r " +
                   std::to_string(Waveform::kRate) + " -T raw -O float -F tune.raw " + kSoundFont + " tune.mid"));
    Waveform sound = Waveform::ReadRaw(studio.File("tune.raw"), 2);
    // Trimming comes before folding, since its fade at the end of a finished loop would be heard
    // as a dip at every repeat.
    sound.TrimTail();
    // The length comes from the MIDI file, not from the sound, which rings on after the last note.
    if (m_loop) sound.Fold(LoopSeconds(ReadText(studio.File("tune.mid"))));
    return studio.Master(std::move(sound), m_level);
}

void Tune::Fail(int line, std::string_view reason) const {
    Origin place = m_origin;
    place.line = line;
    place.Fail(reason);
}

}  // namespace stone::packer
