#pragma once

#include "runner/targets/ball_target_controller.h"

class Animator;

// The knife rack, a ball target whose stack of balls is held by a ring of knives. The nearest knife flicks
// open to let a ball go, and the ring climbs after the stack as that shortens from below.
class BallStubController : public BallTargetController {
public:
    static constexpr char HIT_TRIGGER[] = "TakeDamage";
    // The local height of `knifeParent` under a full stack, and how far it climbs for each step of balls.
    static constexpr float RACK_START_Y = 2.4f, RACK_STEP = 0.5f;

    Ref<Animator> cornBase;
    Ref<Object> knifeParent;
    std::vector<Ref<Object>> childKnifes;

private:
    void OnStart() override;
    void CornBlendShape() override;
    void ShowDrop(const Object& ball) override;

    void FlickNearestKnife(Vec3 point);
    void RaiseRack();

    std::vector<Vec3> knifeRestAngles;
    int knifeIndex = 0;
};
