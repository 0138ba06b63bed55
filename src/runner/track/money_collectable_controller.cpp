#include "runner/track/money_collectable_controller.h"

#include "core/game_controller.h"
#include "engine/physics/collider.h"

void MoneyCollectableController::MoneyCollected() {
    Object& pile = GetObject();
    if (collectEffect) Object::Instantiate(collectEffect, {.position = pile.Position()});
    GameController::instance->Collect(pile, moneyAmount, false, true);
    // The pile lasts until the end of the step, and must not pay again.
    pile.Get<BoxCollider>()->SetEnabled(false);
}
