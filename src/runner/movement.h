#pragma once

#include "engine/scene/component.h"

// How a gate, an obstacle or a stickman moves on the track: a sum of these bits.
namespace Movement {

enum : int { None = 0, Sideways = 1, PlusZ = 2, MinusZ = 4 };

// Starts the owner's object swinging from side to side for good, sliding once along the track, or both.
// With both z bits it slides back. Returns the slide; killing the object's tweens stops all of it.
Tween Start(Component& owner, int bits, float slideDistance = 10);

} // namespace Movement
