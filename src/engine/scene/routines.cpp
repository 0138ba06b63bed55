/*
 * Runs each started coroutine as a stack of calls. Start runs a new one at once up to its first
 * wait, and Step resumes those that are due. A co_await inside a routine goes through
 * await_transform, which either records a wait or pushes an inner routine; the suspension then
 * hands control back to RunToNextWait, which decides what to resume.
 */
#include "engine/scene/routines.h"

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

struct RunningRoutine : Entity {
    Ref<Object> object;
    Ref<Component> owner;
    uint32_t activation = 0;
    bool stopped = false;

    // The routine that was started, then each routine that the one before it is waiting for.
    std::vector<Routine> calls;
    bool waiting = false;
    int64_t waitingSinceStep = 0;
    double wakeAt = 0, wakeAtReal = 0;

    // The owner is tested before the object is reached, as reaching through an empty Ref aborts.
    // The activation number must still be the one noted at the start.
    bool HasEnded() const { return stopped || calls.empty() || !owner || object->Activation() != activation; }

    bool IsDue() const {
        // A wait begun in step 7 is due in step 8 at the earliest, even one of 0 seconds. Both
        // clocks must have reached their marks.
        return Time::StepCount() > waitingSinceStep && Time::Now() + Time::TOLERANCE >= wakeAt &&
               Time::RealNow() + Time::TOLERANCE >= wakeAtReal;
    }

    void Wait(float seconds, float realSeconds) {
        waiting = true;
        waitingSinceStep = Time::StepCount();
        wakeAt = Time::Now() + seconds;
        wakeAtReal = Time::RealNow() + realSeconds;
    }

    void Call(Routine routine) {
        routine.frame.promise().running = this;
        calls.push_back(std::move(routine));
    }

    void RunToNextWait() {
        waiting = false;
        while (!waiting && !HasEnded()) {
            // Copied out because resuming may push an inner routine and move the elements of
            // `calls`. The outer frame is then suspended but not done, so it stays, and the loop
            // goes on with the inner one.
            const Routine::Frame frame = calls.back().frame;
            frame.resume();
            if (frame.done()) calls.pop_back();
        }
    }
};

std::suspend_always Routine::promise_type::await_transform(NextStep) {
    running->Wait(0, 0);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    running->Wait(wait.amount, 0);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
    running->Wait(0, wait.amount);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    running->Call(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    return routine && !routine->HasEnded();
}

void RoutineHandle::Stop() {
    if (routine) routine->stopped = true;
}

Routines::Routines() = default;
Routines::~Routines() = default;

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.GetObject().IsLive()) return {};
    // Refers to the routine on the heap, not to the vector's element, so it stays good if the
    // first run starts others and the vector grows.
    RunningRoutine& started = *running.emplace_back(std::make_unique<RunningRoutine>());
    started.owner = owner;
    started.object = owner.GetObject();
    started.activation = owner.GetObject().Activation();
    started.Call(std::move(routine));
    started.RunToNextWait();
    return RoutineHandle{started};
}

void Routines::Step() {
    // By index: a routine may start others.
    for (size_t i = 0; i < running.size(); ++i) {
        if (running[i]->IsDue()) running[i]->RunToNextWait();
    }
    // Left until the loop is over, so that no index shifts during it.
    std::erase_if(running, [](const auto& routine) { return routine->HasEnded(); });
}
