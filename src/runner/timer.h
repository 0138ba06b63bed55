#pragma once

#include "engine/scene/game_time.h"

// For calling every step. Restarts a timer that has reached its interval, and advances one that has not.
inline bool IsDue(float& timer, float interval) {
    const bool isDue = timer >= interval;
    timer = isDue ? 0 : timer + Time::Delta();
    return isDue;
}
