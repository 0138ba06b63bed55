/*
 * Ends a stickman's act: his running tweens die first, so that no leftover move drags the body
 * while it lies.
 */
#include "runner/stickmen/stickman_acts.h"

#include "core/tessik_extensions.h"

void StickmanActs::Fall(Component& stickman, Animator& animator) {
    constexpr float LYING_SECONDS = 1, SHRINK_SECONDS = 0.4f;
    const Ref<Object> body = stickman.GetObject();
    KillTweens(body);
    animator.SetTrigger(DYING);
    stickman.After(LYING_SECONDS, [body] { TX_ScaleToZero(body, SHRINK_SECONDS, false, false); });
}
