/*
 * Moves a gate and the stickman behind it down the road with two tweens of equal speed. OnStart
 * finds the gate and holds it still, and PushGate sets both moving. He falls when the gate's move
 * ends, whether it arrived or was cut short. A freeze halts both and calls PushGate again after a
 * delay.
 */
#include "runner/stickmen/pusher_stickman_controller.h"

#include "core/remote_variables.h"
#include "runner/gates/gate_controller.h"
#include "runner/stickmen/stickman_acts.h"

namespace {

constexpr float PUSH_DISTANCE = 20, PUSH_SPEED = 5;

} // namespace

void PusherStickmanController::OnStart() {
    currentGateController = FindGate();
    if (currentGateController) currentGateController->StopMovement();
    GateStickmanController::OnStart();
}

void PusherStickmanController::PushGate() {
    if (IsDead() || !currentGateController) return;
    StickmanAnimator->SetTrigger(StickmanActs::PUSH);
    currentGateController->AssignedStickman = GetObject();

    Object& gate = currentGateController->GetObject();
    const float ownZ = GetObject().Position().z, gateEndZ = ownZ + PUSH_DISTANCE;
    const Tween gateMove = MoveAlong(gate, gateEndZ).Then([this] { StopStickman(); });
    // Both go equally far, so the gap between them stays. With him at 100 and the gate at 102, the
    // gate ends at 120 and he at 118.
    MoveAlong(GetObject(), gateEndZ + ownZ - gate.Position().z).EachStep([this, gateMove] {
        // A gate that runs into an obstacle stops, and he must not walk on through it.
        if (!gateMove.IsRunning()) StopStickman();
    });
}

Tween PusherStickmanController::MoveAlong(Ref<Object> object, float endZ) {
    return Animate(object).MoveZ(endZ).AtSpeed(PUSH_SPEED).Eased(Ease::Linear);
}

void PusherStickmanController::StopPushing() {
    // His own move has to go first: its step check takes a halted gate for the end of the push and
    // would let him fall when he is only being frozen.
    KillTweens(GetObject());
    if (currentGateController) currentGateController->StopMovement();
    // Otherwise an earlier freeze would still run out on its own time and cut a newer one short.
    defreezeTweener.Kill();
}

void PusherStickmanController::StopStickman() {
    if (IsDead()) return;
    StopPushing();
    MarkDead();
    StickmanActs::Fall(*this, *StickmanAnimator);
}

void PusherStickmanController::FreezeStickman() {
    if (IsDead()) return;
    StopPushing();
    StickmanAnimator->SetTrigger(StickmanActs::IDLE);
    // PushGate measures from where he stands, so after a thaw he has the full PUSH_DISTANCE before
    // him again. If he has died by then, it does nothing.
    defreezeTweener = After(RemoteVariables::gun_ice_freeze_time, [this] { PushGate(); });
}
