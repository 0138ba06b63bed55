#pragma once

#include "runner/obstacles/obstacle_controller.h"

class EndGameManager;

// A block in the rows at a level's end. Breaking it pays its row's money; touching it completes the level.
class EndGameObstacleController : public ObstacleController {
public:
    // What wobbles when it is hit.
    Ref<Object> ModelParentObj;

    void SetEndGameObstacle(float newHealth, int index, Ref<EndGameManager> manager);
    // The runner has come as far as this block.
    void SetHighScore();
    void StartAnimation();

    // Its row, from 0.
    int GetObstacleIndex() const { return obstacleIndex; }
    float GetObstacleCurrentHealth() const { return currentHealth; }

private:
    void OnStart() override;
    void TakeHit(float amount) override;

    Ref<EndGameManager> endGameManager;
    int obstacleIndex = 0;
};
