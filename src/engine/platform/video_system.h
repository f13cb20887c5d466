#pragma once

namespace engine {

/// Keeps SDL's video running for as long as it lives. With a display, a hang-up of the terminal quits the game as a
/// request to end it does, and as closing the window does: after the frame, with nothing left half-written.
class VideoSystem {
public:
    /// Throws `std::runtime_error`, with one clear line, when a display is needed and there is none.
    explicit VideoSystem(bool offscreen);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();

private:
    bool catchesHangUp = false;
};

}  // namespace engine
