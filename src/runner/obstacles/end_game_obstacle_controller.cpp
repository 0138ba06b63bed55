/*
 * Gives a level-end block its health and row number, wobbles its model, and pays the row's money
 * on the hit that kills it. SetEndGameObstacle has to hand over the manager before a killing hit
 * or SetHighScore, since both go through it.
 */
#include "runner/obstacles/end_game_obstacle_controller.h"

#include "core/game_controller.h"
#include "runner/obstacles/end_game_manager.h"
#include "services/audio_manager.h"

namespace {

constexpr Vec3 WOBBLE_TILT{30, 0, 0};
constexpr float WOBBLE_SECONDS = 0.1f;

} // namespace

void EndGameObstacleController::OnStart() {
    ObstacleController::OnStart();
    showHealthText = true;
    isObstacleImmune = false;
}

void EndGameObstacleController::SetEndGameObstacle(float newHealth, int index, Ref<EndGameManager> manager) {
    // This also sets maxHealth, from which the base OnStart refills, so the value holds whichever
    // of the two runs first.
    ChangeHealth(newHealth);
    endGameManager = manager;
    obstacleIndex = index;
}

void EndGameObstacleController::SetHighScore() {
    endGameManager->SetHighscorePosition(GetObject().Position().z);
}

void EndGameObstacleController::StartAnimation() {
    // A second hit may come in mid-wobble. Clearing the running tweens and the rotation makes the
    // new one start upright instead of adding to a half-finished tilt.
    KillTweens(ModelParentObj);
    ModelParentObj->SetLocalRotation(NO_ROTATION);
    Animate(ModelParentObj).RotateLocal(WOBBLE_TILT).Over(WOBBLE_SECONDS).Then([this] {
        Animate(ModelParentObj).RotateLocal({}).Over(WOBBLE_SECONDS);
    });
}

void EndGameObstacleController::TakeHit(float amount) {
    AudioManager::instance->Play("EndGameHit");
    ObstacleController::TakeHit(amount);
    if (!IsDead()) return;
    const int money = endGameManager->CalculateCollectableAmountAtIndex(obstacleIndex);
    GameController::instance->CollectMoneyAndShowSlidingImage(GetObject().Position(), money, false);
}
