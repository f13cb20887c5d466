#pragma once

namespace engine {

/// Keeps SDL's video running for as long as it lives.
class VideoSystem {
public:
    /// Throws `std::runtime_error`, with one clear line, when a display is needed and there is none.
    explicit VideoSystem(bool offscreen);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();
};

}  // namespace engine
