#include "sound/midi.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace bake {

namespace {

/// Takes MIDI's two kinds of number off the front of some bytes; throws when they run out.
struct Reader {
    std::uint32_t Fixed(int size) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(position++));
        return value;
    }

    std::uint32_t Variable() {
        std::uint32_t value = 0;
        for (std::uint32_t byte = 0x80; byte >= 0x80;) {
            byte = Fixed(1);
            value = value << 7 | (byte & 0x7f);
        }
        return value;
    }

    std::string_view bytes;
    std::size_t position = 0;
};

/// Microseconds to the quarter note, by the tick from which they hold.
using Tempos = std::map<std::uint32_t, std::uint32_t>;

/// Notes the track's tempos and returns its last tick. abc2midi spells out the status of every event.
std::uint32_t ReadTrack(Reader& reader, Tempos& tempos) {
    constexpr std::uint32_t meta = 0xff, setTempo = 0x51, programChange = 0xc0, pitchBend = 0xe0;
    reader.position += std::string_view("MTrk").size();
    const std::size_t size = reader.Fixed(4);
    std::uint32_t tick = 0;
    for (const std::size_t end = reader.position + size; reader.position < end;) {
        tick += reader.Variable();
        const std::uint32_t status = reader.Fixed(1);
        if (status == meta) {
            const std::uint32_t kind = reader.Fixed(1);
            const std::uint32_t length = reader.Variable();
            if (kind == setTempo) tempos[tick] = Reader(reader).Fixed(3);
            reader.position += length;
        } else {
            reader.position += status >= programChange && status < pitchBend ? 1 : 2;
        }
    }
    return tick;
}

}  // namespace

double MidiSeconds(std::string_view midi) {
    constexpr std::size_t trackCountOffset = 10;
    Reader reader{midi, trackCountOffset};
    const std::uint32_t tracks = reader.Fixed(2);
    const std::uint32_t ticksPerQuarter = reader.Fixed(2);

    Tempos tempos{{0, 500'000}};
    std::uint32_t end = 0;
    for (std::uint32_t track = 0; track < tracks; ++track) end = std::max(end, ReadTrack(reader, tempos));
    // abc2midi ends every track a few ticks after its last bar line, less than a thirty-second note.
    end -= end % (ticksPerQuarter / 8);

    double microseconds = 0;
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        if (tempo->first >= end) continue;
        microseconds += static_cast<double>(end - tempo->first) * tempo->second / ticksPerQuarter;
        end = tempo->first;
    }
    return microseconds / 1e6;
}

}  // namespace bake
