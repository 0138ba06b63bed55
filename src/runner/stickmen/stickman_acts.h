#pragma once

#include "engine/render/animator.h"

// What the rules tell a stickman's animator.
namespace StickmanActs {

// Triggers.
inline constexpr char IDLE[] = "Idle", RUN[] = "Run", SHOOT[] = "Shoot";
inline constexpr char PUNCH[] = "Punch", PUSH[] = "Push", DYING[] = "Dying";

// Floats that run from 0 to 1 through a shot and through a round of idling.
inline constexpr char SHOOT_TIME[] = "ShootTime", IDLE_TIME[] = "IdleTime";

// The stickman stops where he is and falls, lies there for a moment, and shrinks away.
void Fall(Component& stickman, Animator& animator);

} // namespace StickmanActs
