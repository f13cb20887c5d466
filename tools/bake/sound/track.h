#pragma once

#include <string>

#include "sound/studio.h"

namespace bake {

/// The score's T: line, which the game shows as the track's name; throws if there is none.
std::string TrackTitle(const std::string& score);

/// An ABC score as a stereo loop exactly as long as its bars, as loud as every other track.
Wave RenderTrack(const Studio& studio, const std::string& score);

}  // namespace bake
