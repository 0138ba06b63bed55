/*
 * Shows a hit as a swing of the cob's blend shape, and trades ring models for balls as steps are
 * dropped.
 */
#include "runner/targets/corn_target_controller.h"

#include "core/lists.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"

namespace {

constexpr float FULL_WOBBLE = 100, WOBBLE_SPEED = 800;

} // namespace

void CornTargetController::CornBlendShape() {
    cornBaseTween.Kill();
    // Up to 100 at 800 a second takes 0.125 seconds, and the second loop brings the weight back to
    // 0.
    cornBaseTween = AnimateValue(0, FULL_WOBBLE, [this](float weight) { cornBase->SetWeight(weight); })
                        .AtSpeed(WOBBLE_SPEED)
                        .Looped(2, Loop::Yoyo);
}

void CornTargetController::ShowSteps() {
    for (int step = 0; step < CountOf(stepsParent); ++step) {
        // After 8 drops, rings 0 and 1 show their balls.
        const bool isReached = step <= StepsDropped();
        stepsParent[step]->SetActive(isReached);
        stepsBlendShapes[step]->SetActive(!isReached);
    }
}
