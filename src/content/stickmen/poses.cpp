/*
 * Works out the pose that each kind of stickman should take from his animator's state and his
 * gait. Small functions make whole-body poses from a time in seconds or from the phase of the
 * gait, and WithLegwork adds steps on top in proportion to speed. The functions in Poses pick and
 * mix these for each kind. They keep no state: the same animator state, place and gait give the
 * same pose, and the smoothing between poses is left to whoever calls MoveTowards.
 */
#include "content/stickmen/poses.h"

#include <cmath>

#include "engine/scene/object.h"
#include "runner/stickmen/hitter_stickman_controller.h"
#include "runner/stickmen/stickman_acts.h"
#include "runner/stickmen/stickman_controller.h"

using namespace StickmanActs;

void StickmanPose::MoveTowards(const StickmanPose& target, float share) {
    using P = StickmanPose;
    // The list must name every joint of StickmanPose; one that is left out would never move. A
    // share of 0 changes nothing and 1 takes over the target.
    for (Vec3 P::*joint : {&P::shift, &P::turn, &P::torso, &P::head, &P::leftArm, &P::rightArm, &P::leftLeg,
                           &P::rightLeg, &P::hat}) {
        this->*joint = glm::mix(this->*joint, target.*joint, share);
    }
}

namespace {

// The camera is high up, so he lifts his chin to be seen.
constexpr Vec3 CHIN_UP{-18, 0, 0};
constexpr float FULL_STRIDE_SPEED = 4, FULL_SIDESTEP_SPEED = 1.5f;

// From -1 to 1 and back, this many times a second.
float Wave(float seconds, float perSecond) {
    return std::sin(seconds * perSecond * 2 * PI);
}

// 0 before `from`, 1 after `to`.
float Ramp(float value, float from, float to) {
    // Ramp(0.21, 0.15, 0.27) is 0.5, for example. `from` and `to` must differ, as their distance
    // is the divisor.
    return Clamp((value - from) / (to - from), 0, 1);
}

StickmanPose Standing() {
    return {.head = CHIN_UP,
            .leftArm = {5, 22, 25},
            .rightArm = {5, 22, 25},
            .leftLeg = {6, 10, 10},
            .rightLeg = {6, 10, 10}};
}

// Makes the legs run or step sideways, as far as he is moving that way.
StickmanPose WithLegwork(StickmanPose pose, Gait gait) {
    // The sign is kept, so that walking backwards reverses the swing of the legs.
    const float stride = Clamp(gait.velocity.z / FULL_STRIDE_SPEED, -1, 1);
    const float sidestep = Ramp(std::abs(gait.velocity.x), 0, FULL_SIDESTEP_SPEED);
    const float swing = std::sin(gait.phase), lift = std::cos(gait.phase), step = std::sin(gait.phase * 2);
    // At full stride with swing at 1, this adds 64 degrees forwards to the left leg and -40 to the
    // right one. Scaling by the size of the stride lets the effect fade out as he stops.
    pose.leftLeg += Vec3{12 + 52 * swing * stride, -6, 45 + 42 * lift} * std::abs(stride);
    pose.rightLeg += Vec3{12 - 52 * swing * stride, -6, 45 - 42 * lift} * std::abs(stride);
    // `step` is positive for one leg and negative for the other, so they are raised in turn, never
    // together.
    pose.leftLeg += Vec3{25, 22, 45} * (std::max(step, 0.f) * sidestep);
    pose.rightLeg += Vec3{25, 22, 45} * (std::max(-step, 0.f) * sidestep);
    pose.shift.y += 0.18f * std::abs(swing * stride) + 0.1f * std::abs(step) * sidestep;
    pose.turn.z += 5 * step * sidestep;
    return pose;
}

StickmanPose Running(Gait gait) {
    const float swing = std::sin(gait.phase);
    StickmanPose pose = Standing();
    pose.torso = {14, 14 * swing, 0};
    // The head rides on the torso, so the forward lean is taken off again to keep the chin up: -18
    // - 14 = -32.
    pose.head.x -= pose.torso.x;
    // Each arm swings against the leg of its own side.
    pose.leftArm = {-60 * swing, 18, 85};
    pose.rightArm = {60 * swing, 18, 85};
    return pose;
}

StickmanPose JumpingJacks(float seconds) {
    const float open = 0.5f + 0.5f * Wave(seconds, 1.4f);
    const Vec3 arm{0, 25 + 115 * open, 15}, leg{0, 3 + 25 * open, 8};
    // The hop is highest when he is half open and is 0 at both ends, so he lands with legs closed
    // and again with legs spread.
    return {.shift = UP * (0.3f * std::sin(open * PI)),
            .head = CHIN_UP,
            .leftArm = arm,
            .rightArm = arm,
            .leftLeg = leg,
            .rightLeg = leg};
}

StickmanPose Waving(float seconds) {
    const float sway = Wave(seconds, 1.2f);
    StickmanPose pose = Standing();
    pose.shift = {0.14f * sway, 0.1f * std::abs(sway), 0};
    pose.torso.z = 12 * sway;
    pose.head.z = 10 * sway;
    // One arm sinks as the other rises: at a sway of 1 they are spread by 92 and 148 degrees.
    pose.leftArm = {10, 120 - 28 * sway, 20};
    pose.rightArm = {10, 120 + 28 * sway, 20};
    return pose;
}

StickmanPose OnGuard(float seconds) {
    const float bounce = Wave(seconds, 2.2f);
    // The torso sways at half the rate of the bounce, and the knees straighten as the hips rise.
    return {.shift = UP * (0.07f * bounce - 0.05f),
            .torso = {6, 0, 5 * Wave(seconds, 1.1f)},
            .head = CHIN_UP,
            .leftArm = {45 + 10 * bounce, 45, 90},
            .rightArm = {45 - 10 * bounce, 45, 90},
            .leftLeg = {24, 15, 30 - 10 * bounce},
            .rightLeg = {-4, 15, 30 - 10 * bounce}};
}

// Stickmen further along the road are at other points of the round, so that a crowd is never in step.
StickmanPose Taunting(float idleTime, Vec3 place) {
    constexpr StickmanPose (*TAUNTS[])(float) = {JumpingJacks, Waving, OnGuard, Waving};
    // The place shifts the round: 10 units along z put him 0.13 of it ahead. fract gives 0 or more
    // even for a negative x.
    const float share = glm::fract(idleTime + place.x * 0.09f + place.z * 0.013f);
    // A share of 0.6 gives 2.4 and so the third taunt, OnGuard. The remainder keeps the index
    // inside the array. The seconds run on through the round and do not restart with each taunt.
    return TAUNTS[ToInt(share * std::size(TAUNTS)) % std::size(TAUNTS)](share *
                                                                        StickmanController::IDLE_SECONDS);
}

} // namespace

StickmanPose Poses::OfIdler(const Animator& animator, Gait gait) {
    if (std::abs(gait.velocity.z) < 1)
        return WithLegwork(Taunting(animator.GetFloat(IDLE_TIME), animator.GetObject().Position()), gait);
    StickmanPose pose = Running(gait);
    // To run away he turns round.
    if (gait.velocity.z < 0) pose.turn.y = 180;
    // Once turned round he runs forwards, so the stride must be positive or his legs would run
    // backwards. The gait is a copy, so the caller's stays as it was.
    gait.velocity.z = std::abs(gait.velocity.z);
    return WithLegwork(pose, gait);
}

StickmanPose Poses::OfShooter(const Animator& animator, Gait gait) {
    constexpr float FIRED = StickmanController::FIRING_POINT;
    const float shot = animator.GetFloat(SHOOT_TIME);
    // The kick jumps to 1 at the shot, holds for 0.15 and fades to 0 as the shot time reaches 1.
    const float kick = shot < FIRED ? 0 : 1 - Ramp(shot, FIRED + 0.15f, 1);
    StickmanPose pose = animator.State() == RUN ? Running(gait) : Standing();
    if (animator.State() != RUN) {
        pose.leftArm = {-10, 48 + 25 * kick, 70};
        pose.leftLeg = {-12, 14, 12};
        pose.rightLeg = {20, 14, 18};
    }
    // The twist of the run is dropped, so that the gun does not swing from side to side.
    pose.torso = {pose.torso.x - 16 * kick, 0, 0};
    pose.shift.z = -0.22f * kick;
    // The arm hangs on the torso, so the lean is added back to hold the aim: 84 in a run, less the
    // lean of 14, is 70 again.
    pose.rightArm = {70 + pose.torso.x + 30 * kick, -8, 14 + 35 * kick};
    return WithLegwork(pose, gait);
}

StickmanPose Poses::OfHitter(const Animator& animator, Gait gait) {
    constexpr float PERIOD = HitterStickmanController::SECONDS_BETWEEN_PUNCHES;
    const float seconds = animator.StateTime();
    StickmanPose pose = WithLegwork(OnGuard(seconds), gait);
    if (animator.State() != PUNCH) return pose;

    // Gloating borrows the legs of the guard, so only the upper body and the turn change.
    const StickmanPose gloating{.turn = {0, 150, 0},
                                .head = CHIN_UP + Vec3{0, 25, 0},
                                .leftArm = {10, 110, 50},
                                .rightArm = {10, 110, 50},
                                .leftLeg = pose.leftLeg,
                                .rightLeg = pose.rightLeg};
    const StickmanPose woundUp{.shift = {0, 0, -0.3f},
                               .torso = {-16, 55, 0},
                               .head = {0, -45, 0},
                               .leftArm = {80, 40, 40},
                               .rightArm = {-30, 80, 100},
                               .leftLeg = {55, 12, 70},
                               .rightLeg = {0, 12, 15}};
    const StickmanPose landed{.shift = {0, 0, 0.85f},
                              .torso = {24, -40, 0},
                              .head = {-15, 35, 0},
                              .leftArm = {-40, 40, 80},
                              .rightArm = {118, 35, 0},
                              .leftLeg = {42, 12, 42},
                              .rightLeg = {-38, 12, 8}};
    // Each blow lands as the state starts over. In between he looks round to gloat.
    const float share = seconds / PERIOD;
    // Each mix works on the result of the one before, so the later poses cover the earlier.
    // Gloating has full weight from 0.27 to 0.55 of the period.
    pose.MoveTowards(gloating, Ramp(share, 0.15f, 0.27f) - Ramp(share, 0.55f, 0.67f));
    pose.MoveTowards(woundUp, Ramp(share, 0.67f, 0.88f));
    // The weight is 1 at both ends of the period and 0 in the middle, so the blow carries over the
    // restart of the state without a jump.
    pose.MoveTowards(landed, Ramp(share, 0.94f, 0.98f) + 1 - Ramp(share, 0.08f, 0.16f));
    return pose;
}

StickmanPose Poses::OfPusher(const Animator& animator, Gait gait) {
    // Until the animator has a state he waves with his back to his way; any state at all makes him
    // push.
    if (animator.State().empty()) {
        StickmanPose waiting = Waving(animator.StateTime());
        waiting.turn.y = 180;
        return WithLegwork(waiting, gait);
    }
    // Frozen with his gate, he stays braced against it.
    const Vec3 arm{128, 24, 12};
    // The body leans by 20 + 14 degrees, which leaves arms raised by 128 at about 94, roughly
    // level.
    return WithLegwork({.shift = {0, -0.08f, 0.75f},
                        .turn = {20, 0, 0},
                        .torso = {14, 0, 0},
                        .head = {-25, 0, 0},
                        .leftArm = arm,
                        .rightArm = arm,
                        .leftLeg = {8, 16, 10},
                        .rightLeg = {-8, 16, 10}},
                       gait);
}

StickmanPose Poses::Falling(float seconds) {
    constexpr float LANDING = 0.42f, LYING_HIP_DROP = 0.68f;
    const float flight = Ramp(seconds, 0, LANDING), rest = Ramp(seconds, LANDING, 0.9f);
    const float flail = Wave(seconds, 6) * (1 - rest), rebound = std::sin(rest * PI);
    const float hatFlight = Ramp(seconds, 0, 0.8f);
    // The hips peak halfway through the flight and end 0.68 lower, about 0.4 above the ground at
    // size 1. The hat moves in the head's frame: once he lies down, its y leads away along the
    // ground and its z arc goes upwards.
    return {.shift = {0, 1.5f * std::sin(flight * PI) - LYING_HIP_DROP * flight, -0.25f * flight},
            .turn = {-90 * flight, 0, 0},
            .head = {25 * flight, 20 * rest, 0},
            .leftArm = {30 * flail, 110 + 25 * flail, 10},
            .rightArm = {-30 * flail, 110 - 25 * flail, 10},
            .leftLeg = {25 * flail + 85 * rebound, 28, 15},
            .rightLeg = {-25 * flail + 65 * rebound, 28, 15},
            .hat = {0.5f * hatFlight, 1.3f * hatFlight, 1.6f * std::sin(hatFlight * PI)}};
}
