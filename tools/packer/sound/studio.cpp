/*
 * Turns effect chains and waveforms into audio by running command line programs in a temporary
 * folder that lives as long as its Studio. Sound travels to and from sox as headerless 32-bit
 * floats in in.raw and out.raw, so RawFormat must describe the same layout that Waveform reads and
 * writes. The file names are fixed and later calls overwrite them, so one Studio cannot serve two
 * threads at once, although its methods are const.
 */
#include "packer/sound/studio.h"

#include <cstring>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "packer/build.h"

namespace stone::packer {
namespace {

constexpr double kLoudness = -17;  // LUFS
constexpr float kCeiling = 0.75f;  // leaves room for the encoder's overshoot
constexpr float kEffectsPeak = 0.2f;
constexpr int kSynthRate = Waveform::kRate * 2;  // so that square and sawtooth waves alias less

std::string RawFormat(int channels) {
    return fmt::format("-t f32 -r {} -c {}", Waveform::kRate, channels);
}

}  // namespace

// Splits at whitespace and knows no quotes, so an argument that contains a space cannot pass
// through here.
std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

Studio::Studio() {
    std::string pattern = std::filesystem::temp_directory_path() / "stone-sound-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern holds the folder's real name afterwards.
    if (!mkdtemp(pattern.data())) throw SoundError(fmt::format("cannot create {}", pattern));
    m_folder = pattern;
}

Studio::~Studio() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string Studio::Run(const std::vector<std::string>& command) const {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order: the folder must change before "printed" is opened by its
    // relative name, and stdout must be redirected before stderr is made a copy of it.
    posix_spawn_file_actions_addchdir_np(&actions, m_folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "printed", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw SoundError(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::string printed = ReadText(File("printed"));
    // This is the raw wait status, so death by a signal counts as failure too, and so does the
    // initial -1 if waitpid itself fails.
    if (status != 0) {
        throw SoundError(fmt::format("{} failed: {}", command[0], printed.substr(0, printed.find('\n'))));
    }
    return printed;
}

Waveform Studio::Synthesise(const std::string& effects) const {
    if (!effects.starts_with("synth ")) throw SoundError("a layer must start with a voice or with 'synth'");
    Sox(fmt::format("-r {} -c 1 -n", kSynthRate), RawFormat(1) + " out.raw", "", effects);
    return Waveform::ReadRaw(File("out.raw"), 1);
}

Waveform Studio::Process(Waveform sound, const std::string& effects) const {
    // No sound with so low a peak reaches 0 LUFS, so the peak alone decides the gain: 0.2 is about
    // 14 dB below full scale.
    sound.Normalise(0, kEffectsPeak);
    sound.WriteRaw(File("in.raw"));
    const std::string format = RawFormat(sound.channels);
    // The padding goes before the written effects, because sox applies them in order and an echo
    // needs the silence to ring into.
    Sox(format + " in.raw", format + " out.raw", "pad 0 2", effects);
    return Waveform::ReadRaw(File("out.raw"), sound.channels);
}

Bytes Studio::Master(Waveform sound, double level) const {
    // Normalise leaves silence as it is, so it would otherwise be encoded without complaint.
    if (sound.Peak() == 0) throw SoundError("the clip is silent");
    sound.Normalise(kLoudness + level, kCeiling);
    sound.WriteRaw(File("in.raw"));
    Sox(RawFormat(sound.channels) + " in.raw", "-C 5 out.ogg", "", "");
    return ReadBytes(File("out.ogg"));
}

void Studio::Sox(const std::string& input, const std::string& output, const std::string& ours,
                 const std::string& written) const {
    try {
        // -R seeds the noise and the Ogg serial number, so one source always gives the same bytes.
        Run(SplitWords(fmt::format("sox -R -D -V1 {} {} {} {}", input, output, ours, written)));
    } catch (const SoundError& error) {
        // Sox names the effect that it refused, but not which of the recipe's it was.
        if (written.empty()) throw;
        throw SoundError(fmt::format("{}, in \"{}\"", error.what(), written));
    }
}

}  // namespace stone::packer
