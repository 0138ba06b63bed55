#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/object.h"

// A test that steps an engine and uses its pointer. An error in the log fails it, unless it is taken.
class SteppedTest : public testing::Test {
protected:
    SteppedTest();
    ~SteppedTest() override;

    void Step(int count = 1);
    // Real seconds.
    void RunFor(float seconds);
    // False if it is still not so after that many real seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isSo, float seconds = 10);

    void Tap(Vec2 screenPoint);
    // A press in the middle of the widget, as a finger would give it: whatever lies on top takes it.
    void Tap(const Object& widget) { Tap(Vec2{widget.Position()}); }
    void Tap(const Component& widget) { Tap(widget.GetObject()); }
    void Drag(Vec2 from, Vec2 to, int steps = 10);

    // The lines logged since the last call, joined by line breaks.
    std::string TakeErrors() { return std::exchange(errors, {}); }
    std::string TakeWarnings() { return std::exchange(warnings, {}); }

private:
    std::string errors, warnings;
};

// An engine with an empty scene.
class EngineTest : public SteppedTest {
protected:
    Engine engine{1};
};

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
