#pragma once

#include "runner/targets/ball_target_controller.h"

class BlendShape;

// The corn cob, a ball target whose kernels are the balls. Each ring of kernels is a single model until
// its turn comes, and only then eight balls.
class CornTargetController : public BallTargetController {
public:
    // Its weight is the wobble.
    Ref<BlendShape> cornBase;
    // For each ring: what holds its balls, and the model that stands in for them.
    std::vector<Ref<Object>> stepsParent, stepsBlendShapes;

private:
    void CornBlendShape() override;
    void ShowSteps() override;

    Tween cornBaseTween;
};
