/*
 * Turns movement bits into tweens on the owner's object.
 */
#include "runner/movement.h"

#include "engine/scene/object.h"

namespace Movement {
namespace {

constexpr float SWING_X = 2.5f, SWING_SPEED = 2, SLIDE_SPEED = 5;

// Each leg starts the opposite one as it ends. From 2.5 to -2.5 is 5 units, or 2.5 seconds at this
// speed.
void SwingTo(Component& owner, float x) {
    owner.Animate().MoveX(x).AtSpeed(SWING_SPEED).Eased(Ease::InOutSine).Then([&owner, x] {
        SwingTo(owner, -x);
    });
}

} // namespace

Tween Start(Component& owner, int bits, float slideDistance) {
    if (bits & Sideways) SwingTo(owner, SWING_X);
    // A swing alone returns an empty tween.
    if (!(bits & (PlusZ | MinusZ))) return {};
    const float endZ = owner.GetObject().Position().z + (bits & MinusZ ? -slideDistance : slideDistance);
    return owner.Animate().MoveZ(endZ).AtSpeed(SLIDE_SPEED).Eased(Ease::Linear);
}

} // namespace Movement
