#include "engine/platform/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_time.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration STEP = std::chrono::nanoseconds{std::chrono::seconds{1}} / Time::STEPS_PER_SECOND;
// After a longer stall the game loses the time, and does not rush on unseen.
constexpr int MOST_STEPS_PER_FRAME = 4;
constexpr int MINIMISED_WAIT_MILLISECONDS = 250;

// Keeps the steps in time with the wall clock.
class Pacer {
public:
    // Sleeps until the next step is due, and says how many are.
    int WaitForSteps() {
        std::this_thread::sleep_until(nextStep);
        const Clock::time_point now = Clock::now();
        const int64_t due = 1 + (now - nextStep) / STEP;
        nextStep = due > MOST_STEPS_PER_FRAME ? now + STEP : nextStep + due * STEP;
        return static_cast<int>(std::min<int64_t>(due, MOST_STEPS_PER_FRAME));
    }

private:
    Clock::time_point nextStep = Clock::now();
};

} // namespace

void RunMainLoop(Engine& engine, Window& window, Renderer& renderer) {
    Pacer pacer;
    while (!window.WasClosed() && !Engine::Failure()) {
        // By now the game has had a step in which it heard that it lost focus.
        if (window.IsMinimised()) {
            window.HandleEvents(MINIMISED_WAIT_MILLISECONDS);
            pacer = {};
            continue;
        }
        const int steps = pacer.WaitForSteps();
        window.HandleEvents();
        for (int step = 0; step < steps && !Engine::Failure(); ++step) engine.Step();
        if (renderer.Draw()) window.Present();
    }
}
