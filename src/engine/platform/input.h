#pragma once

#include <deque>

#include "engine/math.h"
#include "engine/scene/event.h"
#include "engine/system.h"

// The one finger, in screen units. The window (or a test, or the automated player) reports what
// happened; each step then sees at most one press or release, so even the shortest tap has both.
class Input : public System<Input> {
public:
    // True when the app goes to the background, false when it is back.
    static inline Event<bool> OnAppPaused;

    static Vec2 Position() { return Current().position; }
    static bool WasPressed() { return Current().pressed; }
    static bool WasReleased() { return Current().released; }
    // Also true in the step of the press.
    static bool IsHeld() { return Current().held; }
    // A press that no widget took.
    static bool WasWorldPressed() { return WasPressed() && !Current().pressTaken; }

    static void ReportPress(Vec2 position);
    static void ReportMove(Vec2 position);
    static void ReportRelease();
    static void ReportFocus(bool hasFocus);

    static void TakePress() { Current().pressTaken = true; }
    // The finger was not lifted, the app lost it: that is no click.
    static bool WasCancelled() { return Current().cancelled; }

    void Step();

private:
    enum class Kind { Press, Move, Release, FocusLost, FocusGained };
    struct Report {
        Kind kind;
        Vec2 position;
    };

    void Apply(const Report& report);

    std::deque<Report> reports;
    Vec2 position;
    bool pressed = false, held = false, released = false, cancelled = false, pressTaken = false;
};
