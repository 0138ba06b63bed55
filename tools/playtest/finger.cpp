/*
 * Turns taps, drags and slides into reports to Input, each followed by a step of the run so that
 * the game sees every state of the pointer. Tap and Drag lift first, so that they begin with a
 * fresh press.
 */
#include "finger.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "playthrough.h"
#include "sight.h"

namespace {

constexpr Vec2 RESTING_POINT{Screen::WIDTH / 2, 700};
// Before it lifts, which lets contacts catch up with what it drags.
constexpr float REST_SECONDS = 0.05f;

} // namespace

void Finger::Tap(Vec2 point) {
    Lift();
    Input::ReportPress(point);
    run.Step();
    Lift();
}

bool Finger::Press(Ref<Button> button) {
    if (!Sight::CanPress(button)) return false;
    Tap(button->GetObject().Position());
    return true;
}

void Finger::Drag(Vec2 from, Vec2 to, int steps) {
    Lift();
    Input::ReportPress(from);
    run.Step();
    for (int step = 1; step <= steps; ++step) {
        Input::ReportMove(glm::mix(from, to, static_cast<float>(step) / steps));
        run.Step();
    }
    run.Wait(REST_SECONDS);
    Lift();
}

// The step that presses or releases does not move, so its distance is lost. At the screen's edge
// one call lets go and the next presses at the resting point.
void Finger::Slide(float distance) {
    const Vec2 next = Input::Position() + Vec2{distance, 0};
    if (!Input::IsHeld()) {
        Input::ReportPress(RESTING_POINT);
    } else if (next.x < 0 || next.x > Screen::WIDTH) {
        Input::ReportRelease();
    } else {
        Input::ReportMove(next);
    }
    run.Step();
}

void Finger::Lift() {
    if (!Input::IsHeld()) return;
    Input::ReportRelease();
    run.Step();
}
