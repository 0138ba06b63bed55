#pragma once

#include "engine/render/animator.h"

// How a stickman stands at one moment. He faces +z; all zeros is upright with hanging arms.
struct StickmanPose {
    // Of the whole figure, which turns about its hips.
    Vec3 shift, turn;
    // Euler angles.
    Vec3 torso, head;
    // In degrees: swung forwards, spread outwards, bent at the elbow or knee.
    Vec3 leftArm, rightArm, leftLeg, rightLeg;
    // Off his head.
    Vec3 hat;

    void MoveTowards(const StickmanPose& target, float share);
};

// How he is getting along the road.
struct Gait {
    // In his own frame.
    Vec3 velocity;
    // Radians; it grows with the way he has come, so his feet do not slip.
    float phase = 0;
};

// What each kind of stickman makes of his animator's state.
using Choreography = StickmanPose (*)(const Animator& animator, Gait gait);

namespace Poses {

StickmanPose OfIdler(const Animator& animator, Gait gait);
StickmanPose OfShooter(const Animator& animator, Gait gait);
StickmanPose OfHitter(const Animator& animator, Gait gait);
StickmanPose OfPusher(const Animator& animator, Gait gait);
// They all go the same way: off their feet and flat on their backs.
StickmanPose Falling(float seconds);

} // namespace Poses
