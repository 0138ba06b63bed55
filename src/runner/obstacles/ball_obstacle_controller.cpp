/*
 * Splits the obstacle's health evenly among its balls and works through them from the front of
 * SpawnedBalls. OnStart must have filled that list before the first hit. A hit wears down the
 * front ball; when it bursts, the next one grows into place, or the stack dies, and the health
 * shown is the sum over the balls that remain.
 */
#include "runner/obstacles/ball_obstacle_controller.h"

#include <cmath>

#include "core/lists.h"
#include "core/remote_variables.h"
#include "core/tessik_extensions.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"

namespace {

constexpr float WAITING_SCALE = 0.5f, GROW_SECONDS = 0.5f;
constexpr float BOUNCE_SECONDS = 0.2f, BOUNCE_FACTOR = 1.04f;
constexpr float BURST_SECONDS = 1, VANISH_SECONDS = 0.3f;
constexpr float HOP_HEIGHT = 0.3f, HOP_SECONDS = 0.3f, SUNKEN_Y = -5, SINK_SECONDS = 0.5f;

} // namespace

void BallObstacleController::OnStart() {
    ObstacleController::OnStart();
    // Keeps a ball from having less than 1 health, unless the rounding up does so: a health of 2.5
    // with five colours leaves three balls of about 0.83. The lower limit of 1 keeps one ball even
    // at zero health.
    if (maxHealth < CountOf(Colors)) Colors.resize(std::max(1, ToInt(std::ceil(maxHealth))));
    // A health of 100 in four colours makes balls of 25.
    currentHealth = ballChangePeriod = maxHealth / CountOf(Colors);
    SpawnBalls();
}

void BallObstacleController::SpawnBalls() {
    ballScale = ballTemplate->LocalScale();
    for (const Color& color : Colors) {
        const Ref<Object> ball = ballTemplate->Copy({.parent = BallSpawnPoint});
        ball->SetLocalScale(WAITING_SCALE);
        ball->GetInChildren<MeshRenderer>()->color = color;
        TX_Hide(ball);
        SpawnedBalls.push_back(ball);
    }
    TX_Show(SpawnedBalls.front());
    SpawnedBalls.front()->SetLocalScale(ballScale);
    // The template can go now that its scale has been read and all copies are made.
    ballTemplate->Destroy();
}

void BallObstacleController::TakeHit(float amount) {
    currentHealth -= amount;
    TX_Bounce(GetObject(), startScale, BOUNCE_SECONDS, BOUNCE_FACTOR);
    if (currentHealth <= 0) {
        // Damage beyond one ball is lost.
        currentHealth = ballChangePeriod;
        // The burst takes the ball off the list, and only then is the front the next ball.
        BurstCurrentBall();
        BringUpNextBall();
        PayBounty(RemoteVariables::ball_obstacle_base_money_amount);
    }
    ShowHealth(HealthOfAllBalls());
}

void BallObstacleController::BurstCurrentBall() {
    const Ref<Object> ball = SpawnedBalls.front();
    SpawnedBalls.erase(SpawnedBalls.begin());
    OnBallLayerDestroyed.Raise(ball->Position());
    // The ball is no longer in the list, so the callbacks hold their own references to it until it
    // has shrunk away.
    AnimateValue(0, 1, [animator = ball->Get<Animator>()](float share) { animator->SetFloat("anim", share); })
        .Over(BURST_SECONDS)
        .Eased(Ease::Linear)
        .Then([ball] { TX_ScaleToZero(ball, VANISH_SECONDS, false, false); });
}

void BallObstacleController::BringUpNextBall() {
    if (SpawnedBalls.empty()) {
        // From here on HealthOfAllBalls gives 0, which TakeHit shows after the last burst.
        MarkDead();
        TX_MoveUpAndMoveDown(GetObject(), HOP_HEIGHT, SUNKEN_Y, HOP_SECONDS, SINK_SECONDS);
        return;
    }
    TX_Show(SpawnedBalls.front());
    Animate(SpawnedBalls.front()).Scale(ballScale).Over(GROW_SECONDS).Eased(Ease::Linear);
}

float BallObstacleController::HealthOfAllBalls() const {
    // The current ball counts with what it has left and the others in full. After 10 damage to
    // four balls of 25 this is 15 + 25 * 3 = 90.
    return IsDead() ? 0 : currentHealth + ballChangePeriod * (BallsLeft() - 1);
}
