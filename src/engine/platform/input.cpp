/*
 * Queues reports about the finger and the app's focus and replays them in order, stopping each
 * step after a press or a release.
 */
#include "engine/platform/input.h"

void Input::ReportPress(Vec2 position) {
    Current().reports.push_back({Kind::Press, position});
}

void Input::ReportMove(Vec2 position) {
    Current().reports.push_back({Kind::Move, position});
}

void Input::ReportRelease() {
    Current().reports.push_back({Kind::Release});
}

void Input::ReportFocus(bool hasFocus) {
    Current().reports.push_back({hasFocus ? Kind::FocusGained : Kind::FocusLost});
}

void Input::Step() {
    pressed = released = cancelled = pressTaken = false;
    bool dragged = false;
    // With Press, Move and Release queued, the first step takes the press, the second the move,
    // and the third the release.
    while (!reports.empty() && !pressed && !released) {
        const Report report = reports.front();
        // A drag's last stretch gets a step of its own, or what is dragged would stop short of the drop.
        if (dragged && report.kind == Kind::Release) return;
        dragged = held && report.kind == Kind::Move;
        reports.pop_front();
        Apply(report);
    }
}

void Input::Apply(const Report& report) {
    switch (report.kind) {
        case Kind::Press:
            // A second press while held is ignored and does not move the position.
            if (held) break;
            position = report.position;
            pressed = held = true;
            break;
        case Kind::Move: position = report.position; break;
        case Kind::Release: released = std::exchange(held, false); break;
        case Kind::FocusLost:
            // Losing focus while held counts as both released and cancelled; with nothing held,
            // neither is set.
            released = cancelled = std::exchange(held, false);
            OnAppPaused.Raise(true);
            break;
        case Kind::FocusGained: OnAppPaused.Raise(false); break;
    }
}
