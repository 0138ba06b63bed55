#pragma once

#include "runner/obstacles/obstacle_controller.h"

// A stack of coloured balls that share its health. They come up one at a time, and each pays as it bursts.
// After the last one the stack sinks into the road.
class BallObstacleController : public ObstacleController {
public:
    // With the position of the ball that burst.
    static inline Event<Vec3> OnBallLayerDestroyed;

    // Copied for each colour, and then destroyed. Its animator's "anim" runs from 0 to 1 as it bursts.
    Ref<Object> ballTemplate;
    Ref<Object> BallSpawnPoint;
    // At least one; the first is on top. A stack never has more balls than health.
    std::vector<Color> Colors;

    int BallsLeft() const { return static_cast<int>(SpawnedBalls.size()); }

private:
    void OnStart() override;
    void TakeHit(float amount) override;

    void SpawnBalls();
    void BurstCurrentBall();
    void BringUpNextBall();
    float HealthOfAllBalls() const;

    Vec3 ballScale{1};
    // The health of one ball.
    float ballChangePeriod = 0;
    // Those still whole, the current one first.
    std::vector<Ref<Object>> SpawnedBalls;
};
