/*
 * Starts tweens on objects and turns amounts into short texts. The scaling, bouncing and moving
 * functions build their tweens through Animate and return at once, while the motion goes on; what
 * must follow it is hung on the end of a tween.
 */
#include "core/tessik_extensions.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "core/number_text.h"

namespace TessikExtensions {
namespace {

constexpr float NEAR_ZERO = 0.001f;

ObjectTweens Animate(Ref<Object> object) {
    return {object, object};
}

void DestroyAfter(Tween tween, Ref<Object> object) {
    tween.Then([object] { object->Destroy(); });
}

bool IsNearlyWhole(float number) {
    const float whole = std::nearbyint(number);
    // The tolerance grows with the number, to about 0.000007 for 7. The tiny floor is for 0, where
    // a tolerance of 0 would fail the strict comparison.
    const float tolerance = std::max(1e-6f * std::max(std::abs(whole), std::abs(number)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::abs(whole - number) < tolerance;
}

} // namespace

void TX_ScaleToZero(Ref<Object> object, float time, bool shouldDestroy, bool shouldKillTweens) {
    // Has to come before the new tween is started, or that one would be killed too.
    if (shouldKillTweens) KillTweens(object);
    const Tween shrink = Animate(object).Scale(NEAR_ZERO).Over(time);
    if (shouldDestroy) DestroyAfter(shrink, object);
}

void TX_ScaleToZeroY(Ref<Object> object, float time, bool shouldDestroy, bool shouldKillTweens) {
    if (shouldKillTweens) KillTweens(object);
    const Tween flatten = Animate(object).ScaleY(NEAR_ZERO).Over(time);
    if (shouldDestroy) DestroyAfter(flatten, object);
}

Tween TX_Bounce(Ref<Object> object, Vec3 startScale, float totalTime, float changeAmount) {
    const float half = totalTime / 2;
    KillTweens(object);
    object->SetLocalScale(startScale);
    Animate(object).Scale(startScale * changeAmount).Over(half);
    // Waits for the swelling to end: with a totalTime of 0.4 it runs from 0.2 to 0.4.
    return Animate(object).Scale(startScale).Over(half).Delayed(half);
}

void TX_MoveUpAndMoveDown(Ref<Object> object, float upY, float downY, float upTime, float downTime) {
    Animate(object).MoveY(object->Position().y + upY).Over(upTime).Then([=] {
        Animate(object).MoveY(downY).Over(downTime);
    });
}

std::string TX_ConvertNumberToString(float number) {
    constexpr std::pair<float, char> SUFFIXES[] = {{1e9f, 'B'}, {1e6f, 'M'}, {1e3f, 'K'}};
    // Largest unit first, so 2500000 becomes 2.5M and not 2500K.
    for (const auto& [unit, suffix] : SUFFIXES) {
        if (number < unit) continue;
        std::string text = OneDecimalText(number / unit);
        if (text.ends_with(".0")) text.resize(text.size() - 2);
        return text + suffix;
    }
    return IsNearlyWhole(number) ? fmt::format("{}", WholeAmount(number)) : OneDecimalText(number);
}

} // namespace TessikExtensions
