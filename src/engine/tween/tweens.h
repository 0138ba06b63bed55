#pragma once

#include <memory>
#include <vector>

#include "engine/system.h"
#include "engine/tween/tween.h"

// What a tween does once it has begun and knows its start value.
struct Motion {
    float distance = 0;
    // Takes the eased progress, which some eases carry below 0 or past 1.
    std::function<void(float)> apply;
};

struct RunningTween : Entity {
    Ref<Entity> owner, target;
    std::function<Motion(const RunningTween&)> begin;
    // A punch or shake: killing it puts its target back.
    bool isSwing = false;

    float duration = 0, speed = 0, delay = 0;
    bool speedBased = false, realTime = false;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    std::function<void()> eachStep, completion;

    Motion motion;
    double elapsed = 0;
    bool begun = false, ended = false;

    bool IsRunning() const { return !ended && owner && target; }
    void Advance(float seconds);
    void Kill();
};

// Keeps the started tweens and advances them, in the order they were started.
class Tweens : public System<Tweens> {
public:
    RunningTween& Start(Ref<Entity> owner, Ref<Entity> target,
                        std::function<Motion(const RunningTween&)> begin);
    // For a tween that nobody can kill by target.
    RunningTween& Start(Ref<Entity> owner, std::function<Motion(const RunningTween&)> begin);
    void KillWhere(const std::function<bool(const RunningTween&)>& matches);
    void Step();

private:
    std::vector<std::unique_ptr<RunningTween>> running;
};
