#pragma once

#include <string_view>

namespace bake {

/// How long the bars of a MIDI file from abc2midi last, closing rests and changes of tempo included.
double MidiSeconds(std::string_view midi);

}  // namespace bake
