/*
 * Drives the engine step by step for tests and collects what it logs. Waiting, tapping and
 * dragging all come down to Step, so time passes only when a test asks for it. The log watcher is
 * in place from the constructor to the destructor, which fails the test if an error is left
 * untaken.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/scene/game_time.h"

SteppedTest::SteppedTest() {
    Log::SetWatcher([this](Log::Level level, const std::string& line) {
        (level == Log::Level::Error ? errors : warnings) += line + '\n';
    });
}

SteppedTest::~SteppedTest() {
    // The watcher holds `this`, so it has to go before the strings do. Members of derived fixtures
    // are already destroyed by now, so errors logged while a game closes count too.
    Log::SetWatcher(nullptr);
    EXPECT_EQ(errors, "") << "Errors were logged";
}

void SteppedTest::Step(int count) {
    for (int i = 0; i < count; ++i) Engine::Current().Step();
}

void SteppedTest::RunFor(float seconds) {
    // Rounds, since a float product just below a whole number would otherwise lose a step.
    Step(static_cast<int>(std::lround(seconds * Time::STEPS_PER_SECOND)));
}

bool SteppedTest::RunUntil(const std::function<bool()>& isSo, float seconds) {
    // The condition is checked before the first step and once more after the last, so it may hold
    // without any step being run.
    for (int step = 0; !isSo(); ++step) {
        if (step * Time::STEP >= seconds) return false;
        Step();
    }
    return true;
}

void SteppedTest::Tap(Vec2 screenPoint) {
    Input::ReportPress(screenPoint);
    Input::ReportRelease();
    Step(2);
}

void SteppedTest::Drag(Vec2 from, Vec2 to, int steps) {
    Input::ReportPress(from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // With 10 steps the pointer moves by tenths and ends exactly on `to`. The cast prevents
        // integer division.
        Input::ReportMove(glm::mix(from, to, static_cast<float>(i) / steps));
        Step();
    }
    // A finger rests for a moment before it lifts, which lets contacts catch up with it.
    Step(2);
    Input::ReportRelease();
    Step();
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, expected.x, expected.y, expected.z);
}
