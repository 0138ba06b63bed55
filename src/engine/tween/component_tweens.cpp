/*
 * Builds the tweens that a component can start. Each hands Tweens a function that makes the
 * Motion, so a target's starting value is read when that function is called, not when the tween is
 * requested.
 */
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"

namespace {

Motion Between(float from, float to, std::function<void(float)> apply) {
    // From 0.25 to 1 the first number is 0.75, and a `t` of 0.5 applies 0.625.
    return {std::abs(to - from),
            [from, to, apply = std::move(apply)](float t) { apply(glm::mix(from, to, t)); }};
}

} // namespace

Tween Component::AnimateColor(Ref<Tinted> target, Color to) {
    return Tween{Tweens::Current().Start(this, target, [=](const RunningTween&) {
        // `from` is captured once per motion, so every `t` mixes from the same starting color and
        // not from the one just set.
        return Motion{1, [=, from = target->color](float t) { target->color = from.Mixed(to, t); }};
    })};
}

Tween Component::AnimateAlpha(Ref<Tinted> target, float to) {
    return Tween{Tweens::Current().Start(this, target, [=](const RunningTween&) {
        return Between(target->color.a, to, [=](float alpha) { target->color.a = alpha; });
    })};
}

Tween Component::AnimateFill(Ref<Image> target, float to) {
    return Tween{Tweens::Current().Start(this, target, [=](const RunningTween&) {
        return Between(target->fillAmount, to, [=](float amount) { target->fillAmount = amount; });
    })};
}

Tween Component::AnimateValue(float from, float to, std::function<void(float)> apply) {
    return Tween{
        Tweens::Current().Start(this, [=](const RunningTween&) { return Between(from, to, apply); })};
}

Tween Component::After(float realSeconds, std::function<void()> call) {
    // This motion is given nothing to apply; the tween serves only for its delay and for the call
    // that follows.
    const Tween wait{Tweens::Current().Start(this, [](const RunningTween&) { return Motion{}; })};
    return wait.Delayed(realSeconds).InRealTime().Then(std::move(call));
}
