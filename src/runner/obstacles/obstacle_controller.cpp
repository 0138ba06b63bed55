/*
 * Keeps an obstacle's health, the number that shows it, and its death. Hits come in through
 * DecreaseHealth, which turns away those that do not count, leaves the work to the virtual TakeHit
 * and then raises the events. An override of TakeHit therefore has to call this one for the health
 * to fall.
 */
#include "runner/obstacles/obstacle_controller.h"

#include "core/game_controller.h"
#include "core/tessik_extensions.h"
#include "engine/physics/collider.h"
#include "engine/widgets/text.h"

namespace {

constexpr float SHRINK_SECONDS = 0.4f;

} // namespace

void ObstacleController::OnStart() {
    ChangeHealth(maxHealth);
    startScale = GetObject().LocalScale();
    Movement::Start(*this, obstacleMovement);
}

void ObstacleController::ChangeHealth(float newHealth) {
    maxHealth = currentHealth = newHealth;
    UpdateHealthText();
}

void ObstacleController::DecreaseHealth(float amount) {
    // Paired guns often land two shots in one step; only the first may pay.
    if (isDead || isObstacleImmune) return;
    TakeHit(amount);
    OnDamaged.Raise();
    // The obstacle was alive on entry, so being dead here means that this very hit killed it, and
    // OnDied is raised once.
    if (isDead) OnDied.Raise();
}

void ObstacleController::TakeHit(float amount) {
    currentHealth -= amount;
    if (currentHealth <= 0) {
        // Death comes before the text is refreshed, so a hit too strong never shows a negative
        // number: health 1 hit for 3 falls to -2, is reset to 0 and shows as 0.
        MarkDead();
        TX_ScaleToZero(GetObject(), SHRINK_SECONDS, false, false);
    }
    UpdateHealthText();
}

void ObstacleController::MarkDead() {
    isDead = true;
    currentHealth = 0;
    DisableColliders();
}

void ObstacleController::DisableColliders() {
    // They go off at once, while the shrinking still has SHRINK_SECONDS to run.
    for (Ref<Collider> collider : colliders) collider->SetEnabled(false);
}

void ObstacleController::ShowHealth(float health) {
    if (healthText) {
        healthText->text = TX_ConvertNumberToString(health);
    } else {
        TX_Print("Health text of object " + GetObject().name + " is not assigned.");
    }
}

void ObstacleController::UpdateHealthText() {
    if (showHealthText) ShowHealth(currentHealth);
}

void ObstacleController::PayBounty(float baseAmount) {
    GameController& game = *GameController::instance;
    game.Collect(GetObject(), baseAmount + game.GetIncome(), false, false);
}
