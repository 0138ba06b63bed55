/*
 * Advances the started tweens and carries out the settings of the Tween handle, which write
 * straight into the RunningTween. Step gives each tween its time once per pass and afterwards
 * drops those that have ended. Advance waits out the delay, calls begin once, then turns the
 * elapsed time into a pass and a progress within it for the motion.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <utility>

#include "engine/scene/game_time.h"

void RunningTween::Advance(float seconds) {
    elapsed += seconds;
    const double played = elapsed - delay;
    // The tolerance lets a sum of steps that falls a hair short of the delay count as having
    // reached it.
    if (played < -Time::TOLERANCE) return;

    if (!std::exchange(begun, true)) {
        motion = begin(*this);
        // The lower bound on speed avoids a division by zero; no distance means no duration, so
        // the tween ends on this step.
        if (speedBased) duration = motion.distance == 0 ? 0 : motion.distance / std::max(speed, 1e-9f);
    }

    const bool forever = loops == Tween::FOREVER;
    const bool isLast = duration <= 0 || (!forever && played + Time::TOLERANCE >= double{duration} * loops);
    const double passes = isLast ? std::max(loops, 1) : std::max(played, 0.0) / duration;
    // With duration 1 and 3 yoyo passes, 1.25 seconds is pass 1, which runs backwards, so t = 0.25
    // is eased as 0.75. The last step counts as the end of the final pass, with t = 1, where floor
    // alone would give the start of a fourth.
    const double pass = isLast ? passes - 1 : std::floor(passes);
    const bool backwards = loopKind == Loop::Yoyo && std::fmod(pass, 2) == 1;
    const auto t = static_cast<float>(passes - pass);

    if (motion.apply) motion.apply(ApplyEase(ease, backwards ? 1 - t : t));
    if (eachStep && !ended) eachStep();
    // If a callback above has killed the tween, `ended` is already set and the completion is
    // skipped.
    if (!isLast || std::exchange(ended, true)) return;
    if (completion) completion();
}

void RunningTween::Kill() {
    // Before it has begun a swing has no motion to apply, and without a target the motion would
    // write to an object that is gone.
    if (isSwing && begun && !ended && target) motion.apply(1);
    ended = true;
}

RunningTween& Tweens::Start(Ref<Entity> owner, Ref<Entity> target,
                            std::function<Motion(const RunningTween&)> begin) {
    // Each tween has its own allocation, so references to it stay valid when a callback starts
    // another and the vector grows.
    RunningTween& tween = *running.emplace_back(std::make_unique<RunningTween>());
    tween.owner = owner;
    tween.target = target;
    tween.begin = std::move(begin);
    return tween;
}

RunningTween& Tweens::Start(Ref<Entity> owner, std::function<Motion(const RunningTween&)> begin) {
    RunningTween& tween = Start(owner, nullptr, std::move(begin));
    // Being its own target, it runs on until it ends or its owner goes.
    tween.target = tween;
    return tween;
}

void Tweens::KillWhere(const std::function<bool(const RunningTween&)>& matches) {
    for (const auto& tween : running) {
        if (matches(*tween)) tween->Kill();
    }
}

void Tweens::Step() {
    // Those that a callback starts wait for the next pass.
    const size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        RunningTween& tween = *running[i];
        const float seconds = tween.realTime ? Time::STEP : Time::Delta();
        // A swing that has lost its owner must not leave its target swollen.
        if (!tween.owner) tween.Kill();
        if (seconds > 0 && tween.IsRunning()) tween.Advance(seconds);
    }
    std::erase_if(running, [](const auto& tween) { return !tween->IsRunning(); });
}

void KillTweens(Ref<Entity> target) {
    if (target)
        Tweens::Current().KillWhere([&](const RunningTween& tween) { return tween.target == target; });
}

Tween Tween::Over(float seconds) const {
    if (tween) tween->duration = seconds;
    return *this;
}

Tween Tween::AtSpeed(float speed) const {
    if (!tween) return *this;
    tween->speed = speed;
    tween->speedBased = true;
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    if (tween) tween->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (tween) tween->delay = seconds;
    return *this;
}

Tween Tween::Looped(int count, Loop kind) const {
    if (!tween) return *this;
    tween->loops = count;
    tween->loopKind = kind;
    return *this;
}

Tween Tween::InRealTime() const {
    if (tween) tween->realTime = true;
    return *this;
}

Tween Tween::EachStep(std::function<void()> call) const {
    if (tween) tween->eachStep = std::move(call);
    return *this;
}

Tween Tween::Then(std::function<void()> call) const {
    if (tween) tween->completion = std::move(call);
    return *this;
}

bool Tween::IsRunning() const {
    return tween && tween->IsRunning();
}

void Tween::Kill() const {
    if (tween) tween->Kill();
}
