/*
 * Finds a score's title and renders the score to a loop: the studio compiles and performs it, then
 * the wave is filtered, folded to the length of the bars and levelled.
 */
#include "sound/track.h"

#include <sstream>
#include <stdexcept>

#include "sound/midi.h"

namespace bake {

namespace {

/// The loudness of a track's fullest passage; the effects' recipes are levelled against it.
constexpr double musicDecibels = -23;
constexpr double passageSeconds = 3;

}  // namespace

std::string TrackTitle(const std::string& score) {
    std::istringstream lines(score);
    for (std::string line; std::getline(lines, line);) {
        // The search starts behind the two characters of `T:`, so "T: Dawn" gives 3; a blank title
        // gives npos and later lines are tried.
        const std::size_t first = line.find_first_not_of(" \r", 2);
        if (line.starts_with("T:") && first != std::string::npos) {
            return line.substr(first, line.find_last_not_of(" \r") + 1 - first);
        }
    }
    throw std::runtime_error("the score has no title (T:)");
}

Wave RenderTrack(const Studio& studio, const std::string& score) {
    const std::string midi = studio.Compile(score);
    const std::size_t frames = FramesIn(MidiSeconds(midi));
    // Fold takes remainders by this length, so it must not be 0.
    if (frames == 0) throw std::runtime_error("the score has no bars");

    const Wave performance = studio.Perform(midi, Studio::Room::Hall);
    Wave loop = studio.Process(performance, {"highpass", "40"}, performance.channels);
    // Folds before levelling, since the tail laid over the start changes the loudness and peak
    // that Level measures.
    loop.Fold(frames);
    loop.Level(musicDecibels, passageSeconds);
    return loop;
}

}  // namespace bake
