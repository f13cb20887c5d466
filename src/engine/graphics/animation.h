#pragma once

#include <string>
#include <vector>

namespace engine {

/// What a track changes. Poses lie on top of a node's own transform and colour, and only the drawing sees them.
enum class Channel {
    X,         ///< Added, in the parent's units.
    Y,         ///< Added, in the parent's units.
    Rotation,  ///< Added, in degrees.
    ScaleX,    ///< Multiplied.
    ScaleY,    ///< Multiplied.
    Scale,     ///< Multiplied, on both axes.
    Alpha,     ///< Multiplied, for the node and all below it.
};

struct Keyframe {
    /// From 0, the clip's start, to 1, its end.
    float at;
    float value;
};

struct Track {
    /// The name of a node below the animator, or empty for its own. A figure without that node skips the track.
    std::string node;
    Channel channel;
    std::vector<Keyframe> keys;
    /// Eases in and out of every key instead of running straight between them.
    bool smooth = true;
};

/// One state of an animator. A clip that does not loop holds its last pose.
struct AnimationClip {
    std::string name;
    float seconds = 1;
    bool loop = true;
    std::vector<Track> tracks;
};

using AnimationSet = std::vector<AnimationClip>;

}  // namespace engine
