#pragma once

#include <coroutine>
#include <utility>

#include "engine/scene/ref.h"

// What a routine can wait for. Every wait lasts at least until the next step.
struct NextStep {};
struct Seconds {
    float amount;
};
struct RealSeconds {
    float amount;
};

struct RunningRoutine;

// A piece of behaviour spread over time, written as a coroutine and started with
// Component::StartRoutine. It can wait with `co_await NextStep{}`, `Seconds{}` or `RealSeconds{}`,
// and run another routine to its end with `co_await Other()`. Pass its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(NextStep);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(Routine inner);
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend struct RunningRoutine;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Refers to a started routine; harmless once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine(routine) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RunningRoutine> routine;
};
