#pragma once

#include <coroutine>
#include <cstddef>
#include <utility>

#include "engine/core/handle.h"
#include "engine/core/small_memory.h"

namespace engine {

struct RoutineTask;

/// A resumable procedure: `co_await` a `Wait` or another `Routine` in it. It does nothing until a component starts it.
/// Take its arguments by value, and never write one as a capturing lambda: both would be gone at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Hands control back to the routine that awaited this one.
    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };
    struct promise_type : InSmallMemory {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        RoutineTask* task = nullptr;
        Frame caller;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return !frame; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class Routines;
    explicit Routine(Frame created) : frame(created) {}

    Frame frame;
};

/// What a routine waits for. A plain value: waiting allocates nothing.
struct Wait {
    enum class Kind { Frames, Seconds, RealSeconds, EndOfFrame, FixedStep };

    /// A count of 0 or less does not wait.
    static constexpr Wait Frames(int count = 1) { return {Kind::Frames, static_cast<float>(count)}; }
    /// Over once the frame times, starting with this frame's, add up to `seconds`.
    static constexpr Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static constexpr Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    static constexpr Wait EndOfFrame() { return {Kind::EndOfFrame, 1}; }
    static constexpr Wait FixedStep() { return {Kind::FixedStep, 1}; }

    bool await_ready() const { return length <= 0; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

    Kind kind = Kind::Frames;
    float length = 0;
};

/// Names a started routine. It is safe to use after the routine has ended, and from inside the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RoutineTask> task) : id(task) {}

    /// The routine is never resumed again; from inside itself it runs on to its next wait.
    void Stop() const;
    bool IsRunning() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    Handle<RoutineTask> id;
};

}  // namespace engine
