/*
 * Calls PushGate when the runner comes in, then turns its own collider off so that coming in
 * again, as after a knockback, does not start a second push.
 */
#include "runner/stickmen/pusher_stickman_area_manager.h"

#include "engine/physics/collider.h"
#include "runner/player_controller.h"
#include "runner/stickmen/pusher_stickman_controller.h"

void PusherStickmanAreaManager::OnTriggerEnter(Object& other) {
    if (!other.Get<PlayerController>()) return;
    pusherStickmanController->PushGate();
    AreaCollider->SetEnabled(false);
}
