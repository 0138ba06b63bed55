/*
 * Answers each dropped ball twice: the knife nearest to it turns out and back, and the rack rises
 * when a whole step of balls has gone.
 */
#include "runner/targets/ball_stub_controller.h"

#include <algorithm>

#include "engine/render/animator.h"
#include "engine/scene/object.h"

namespace {

constexpr Vec3 FLICK_TURN{30, 0, 0};
constexpr float FLICK_SPEED = 250, RISE_SECONDS = 0.4f;

} // namespace

void BallStubController::OnStart() {
    for (const Ref<Object> knife : childKnifes) knifeRestAngles.push_back(knife->LocalEuler());
    BallTargetController::OnStart();
}

void BallStubController::CornBlendShape() {
    cornBase->SetTrigger(HIT_TRIGGER);
}

void BallStubController::ShowDrop(const Object& ball) {
    FlickNearestKnife(ball.Position());
    RaiseRack();
}

void BallStubController::FlickNearestKnife(Vec3 point) {
    const auto nearest = std::ranges::min_element(
        childKnifes, {}, [point](Ref<Object> knife) { return glm::distance(knife->Position(), point); });
    const Ref<Object> knife = *nearest;
    // The angle stored at the start, since a knife caught in mid-flick would otherwise take its
    // tilt for rest and creep open.
    const Vec3 rest = knifeRestAngles[nearest - childKnifes.begin()];
    KillTweens(knife);
    Animate(knife).RotateLocal(rest + FLICK_TURN).AtSpeed(FLICK_SPEED).Then([this, knife, rest] {
        Animate(knife).RotateLocal(rest).AtSpeed(FLICK_SPEED);
    });
}

void BallStubController::RaiseRack() {
    // The 16th drop gives step 2 and a height of 2.4 + 0.5 * 2 = 3.4. The 64th would give 8, and
    // is held at 7.
    const int step = std::min(StepsDropped(), STEP_COUNT - 1);
    if (std::exchange(knifeIndex, step) == step) return;
    Animate(knifeParent).MoveLocalY(RACK_START_Y + RACK_STEP * static_cast<float>(step)).Over(RISE_SECONDS);
}
