#pragma once

#include <cstdint>

#include "engine/system.h"

// The game's two clocks. Both advance only with the fixed step, never with the wall clock: real
// time by a whole step, game time by a step times the time scale.
class Time : public System<Time> {
public:
    static constexpr int STEPS_PER_SECOND = 60;
    static constexpr float STEP = 1.f / STEPS_PER_SECOND;
    // Sums of steps are not exact; a wait that is this close to its end is over.
    static constexpr float TOLERANCE = 1e-4f;

    // Game seconds in this step.
    static float Delta() { return STEP * Scale(); }
    static double Now() { return Current().gameSeconds; }
    static double RealNow() { return static_cast<double>(StepCount()) / STEPS_PER_SECOND; }
    static int64_t StepCount() { return Current().steps; }

    static float Scale() { return Current().scale; }
    static void SetScale(float scale) { Current().scale = scale; }

    void Step() {
        ++steps;
        gameSeconds += static_cast<double>(scale) / STEPS_PER_SECOND;
    }

private:
    int64_t steps = 0;
    double gameSeconds = 0;
    float scale = 1;
};
