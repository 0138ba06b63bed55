#pragma once

#include "runner/obstacles/obstacle_controller.h"

// A wall. Running into it ends the run, so it has to be shot down or steered round.
class GameObstacleController : public ObstacleController {
public:
    // Every `numOfIncreasePerHealth` levels then add its starting health again, times the multiplier.
    bool shouldIncreaseHealthPerLevel = false;
    int numOfIncreasePerHealth = 4;
    float increasePerLevelMultiplier = 1;

private:
    void OnStart() override;
};
