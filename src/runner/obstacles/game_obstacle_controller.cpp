/*
 * Raises a wall's starting health in proportion to the level in the player's record.
 */
#include "runner/obstacles/game_obstacle_controller.h"

#include "core/game_controller.h"

void GameObstacleController::OnStart() {
    ObstacleController::OnStart();
    if (!shouldIncreaseHealthPerLevel || numOfIncreasePerHealth == 0) return;
    // The cast keeps part periods: at level 6 with 4 levels per period and a multiplier of 1,
    // periods is 1.5 and a health of 10 becomes 25.
    const float periods = static_cast<float>(Record().level) / numOfIncreasePerHealth;
    ChangeHealth(maxHealth + maxHealth * periods * increasePerLevelMultiplier);
}
