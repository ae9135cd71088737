#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// A started routine. It may be kept after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself still runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state;
};

/// What a routine waits for. Every wait but `EndOfFrame` lasts at least until the next frame.
struct Wait {
    enum class Kind { GameSeconds, RealSeconds, EndOfFrame, Routine };

    Kind kind = Kind::GameSeconds;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {Wait::Kind::RealSeconds, 0};
}
inline Wait Seconds(float gameSeconds) {
    return {Wait::Kind::GameSeconds, gameSeconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A coroutine that `Component::StartRoutine` runs. It may `co_await` a `Wait`, the `RoutineHandle` of a started
/// routine, or another `Routine`, which then runs as a part of this one.
/// It takes its arguments by value and is never a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend struct RoutineState;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type {
    struct RunInner {
        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Frame outer) const;
        void await_resume() const;

        Frame inner;
    };
    struct ReturnToOuter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };
    struct Join : std::suspend_always {
        bool await_ready() const { return ended; }

        bool ended;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToOuter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    Join await_transform(const RoutineHandle& other);
    RunInner await_transform(const Routine& inner) { return {inner.frame}; }

    RoutineState* state = nullptr;
    Frame outer;
    std::exception_ptr error;
};

}  // namespace engine
