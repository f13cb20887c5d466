#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sound/wave.h"

namespace bake {

using Arguments = std::vector<std::string>;

/// Runs the sound programs, never through a shell, in a scratch folder that lasts as long as it does.
/// Each call throws with the program's own words if it fails.
class Studio {
public:
    enum class Room { Dry, Hall };

    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// An ABC score as a MIDI file; a warning, such as of a bar of the wrong length, counts as a failure.
    std::string Compile(std::string_view score) const;
    /// A MIDI file played on the sound font, in stereo, until the last note has died away.
    Wave Perform(std::string_view midi, Room room) const;
    /// The arguments of sox's `synth`, with all the tones that they name mixed to one channel.
    Wave Synthesise(const Arguments& synth) const;
    /// `wave` after a chain of sox effects, mixed to `channels`, at no particular level.
    Wave Process(Wave wave, const Arguments& effects, int channels) const;
    /// The bytes of an Ogg Vorbis file.
    std::string Encode(const Wave& wave) const;

private:
    /// Returns what the program printed.
    std::string Run(Arguments command) const;
    /// Runs sox from `input` through `effects`.
    Wave Sox(const Arguments& input, const Arguments& effects, int channels) const;
    Wave ReadOutput(int channels) const;

    std::filesystem::path folder;
};

}  // namespace bake
