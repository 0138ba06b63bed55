/*
 * Finds the gate before a stickman with a ray, and on his death takes his collider out of play.
 * Subclasses decide when to look for the gate and what his death looks like.
 */
#include "runner/stickmen/gate_stickman_controller.h"

#include "core/game_controller.h"
#include "engine/physics/physics.h"
#include "runner/gates/gate_controller.h"

namespace {

constexpr int LAST_PLAIN_LEVEL = 10;
constexpr float REACH = 4;

} // namespace

void GateStickmanController::OnStart() {
    if (Record().level > LAST_PLAIN_LEVEL) items.DressAtRandom();
}

Ref<GateController> GateStickmanController::FindGate() const {
    // The ray starts one unit up and climbs forward at 45 degrees, so a reach of 4 covers about
    // 2.8 units ahead and as many upwards.
    const auto hit = Physics::Raycast({GetObject().Position() + UP, glm::normalize(UP + FORWARD)}, REACH);
    // The ray may meet a part of the gate, so the controller is sought among its parents too.
    // Anything else it hits gives an empty result.
    return hit ? hit->object->GetInParents<GateController>() : nullptr;
}

void GateStickmanController::MarkDead() {
    isDead = true;
    StickmanCollider->SetEnabled(false);
}
