/*
 * Punches at a steady interval once the shooting phase has begun, and each blow stops the gate and
 * lowers its value. TakeDamage wears his health down and ends in DisableStickman, whose death mark
 * also ends the punching in OnUpdate.
 */
#include "runner/stickmen/hitter_stickman_controller.h"

#include "core/game_controller.h"
#include "core/tessik_extensions.h"
#include "runner/gates/gate_controller.h"
#include "runner/stickmen/stickman_acts.h"
#include "runner/timer.h"

namespace {

constexpr float PUNCH_DAMAGE = 1;
constexpr float SHRINK_SECONDS = 0.3f;

} // namespace

void HitterStickmanController::OnEnable() {
    GameController::OnStartShootingPhase.SubscribeWhileEnabled(this, &HitterStickmanController::StartHitting);
}

void HitterStickmanController::StartHitting() {
    hitTimer = 0;
    canHit = true;
    StickmanAnimator->SetTrigger(StickmanActs::PUNCH);
}

void HitterStickmanController::OnUpdate() {
    if (canHit && !IsDead() && IsDue(hitTimer, SECONDS_BETWEEN_PUNCHES)) Punch();
}

void HitterStickmanController::Punch() {
    // Setting it again keeps the swing of his arm in time with the blows.
    StickmanAnimator->SetTrigger(StickmanActs::PUNCH);
    // Looked up at each blow and not kept, because the gate may be gone by now. Then he punches
    // the air and nothing else happens.
    const Ref<GateController> gate = FindGate();
    if (!gate) return;
    gate->AssignedStickman = GetObject();
    gate->StopMovement();
    gate->DebuffGate(PUNCH_DAMAGE);
}

void HitterStickmanController::TakeDamage(float damage) {
    health -= damage;
    if (health <= 0) DisableStickman();
}

void HitterStickmanController::DisableStickman() {
    // This can be called directly as well as through TakeDamage, and hits may go on after his
    // health is used up. The check keeps the dying act and the shrinking from starting twice.
    if (IsDead()) return;
    MarkDead();
    StickmanAnimator->SetTrigger(StickmanActs::DYING);
    TX_ScaleToZero(GetObject(), SHRINK_SECONDS, false, false);
}
