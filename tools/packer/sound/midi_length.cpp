/*
 * Works out how long a looping MIDI tune lasts from the ticks of its longest track and its one
 * tempo. A `Reader` is a view of the bytes still unread, and each read shortens it, so calls have
 * to follow the order of the file.
 */
#include "packer/sound/midi_length.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "packer/sound/studio.h"

namespace stone::packer {
namespace {

constexpr unsigned kProgramChange = 0xC0;
constexpr unsigned kChannelPressure = 0xD0;
constexpr unsigned kSystem = 0xF0;
constexpr unsigned kMeta = 0xFF;
constexpr unsigned kMetaTempo = 0x51;

struct Reader {
    std::string_view rest;

    // Every other read comes through here, so this one test guards them all. The part cut off is a
    // reader of its own, which cannot run on into the next chunk.
    Reader Take(std::size_t size) {
        if (size > rest.size()) throw SoundError("abc2midi wrote a damaged file");
        const Reader taken{rest.substr(0, size)};
        rest.remove_prefix(size);
        return taken;
    }

    unsigned Number(std::size_t size) {
        unsigned value = 0;
        // The highest byte comes first: 0x01 0xE0 gives 1 * 256 + 224 = 480.
        for (const unsigned char byte : Take(size).rest) value = value << 8 | byte;
        return value;
    }

    // Each byte holds seven bits, and its top bit says that another follows: 0x83 0x60 gives 3 *
    // 128 + 96 = 480.
    unsigned VariableNumber() {
        for (unsigned value = 0;;) {
            const unsigned byte = Number(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    Reader Chunk() {
        Take(4);
        return Take(Number(4));
    }
};

/// The track's length in ticks. abc2midi gives every event its own status byte.
unsigned ReadTrack(Reader track, std::set<unsigned>& tempos) {
    unsigned ticks = 0;
    while (!track.rest.empty()) {
        ticks += track.VariableNumber();
        const unsigned status = track.Number(1);
        const unsigned kind = status & 0xF0;
        if (kind == kSystem) {
            // The type byte exists only in meta events, so `&&` must keep it unread for the
            // others.
            const bool isTempo = status == kMeta && track.Number(1) == kMetaTempo;
            Reader data = track.Take(track.VariableNumber());
            if (isTempo) tempos.insert(data.Number(3));
        } else {
            track.Take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
        }
    }
    return ticks;
}

}  // namespace

double LoopSeconds(std::string_view midi) {
    Reader file{midi};
    Reader header = file.Chunk();
    // Skips the format and the number of tracks, two bytes each.
    header.Take(4);
    const double ticksPerBeat = header.Number(2);

    std::set<unsigned> tempos;  // microseconds a beat
    unsigned ticks = 0;
    while (!file.rest.empty()) ticks = std::max(ticks, ReadTrack(file.Chunk(), tempos));
    // The set holds a repeated tempo once, so repeats are fine, but no tempo at all is refused.
    if (tempos.size() != 1) throw SoundError("a looping tune needs exactly one tempo");
    // For example, 960 ticks at 480 a beat are 2 beats; at 500000 microseconds each they last 1
    // second.
    return std::round(ticks / ticksPerBeat) * *tempos.begin() / 1e6;
}

}  // namespace stone::packer
