/*
 * Keeps the state of one bag slot and shows it. Being unlocked and holding a bag are separate:
 * locking does not touch the bag. Both kinds of change also switch the collider, so a caller that
 * wants it otherwise must set it afterwards.
 */
#include "plinko/bags/bag_placement_area_controller.h"

#include "engine/physics/physics_2d.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "plinko/bags/plinko_bag_manager.h"
#include "plinko/plinko_controller.h"

namespace {

constexpr float OPEN_ALPHA = 0.75f, LOCKED_ALPHA = 0.35f;

} // namespace

void BagPlacementAreaController::UnlockArea() {
    SetUnlocked(true);
}

void BagPlacementAreaController::LockArea(int unlockLevel) {
    SetUnlocked(false);
    levelText->text = std::to_string(unlockLevel);
}

void BagPlacementAreaController::SetUnlocked(bool value) {
    isUnlocked = value;
    levelText->GetObject().SetActive(!value);
    staticText->GetObject().SetActive(!value);
    sprite->color = Color::WHITE.WithAlpha(value ? OPEN_ALPHA : LOCKED_ALPHA);
    collider->SetEnabled(value);
}

void BagPlacementAreaController::AllocateBag(Ref<PlinkoBagController> bag) {
    allocatedBag = bag;
    collider->SetEnabled(true);
    // The button depends on a free bench slot, so it is refreshed once the new occupant is stored.
    PlinkoController::instance->bags->SetCreateBagButton();
}

// The collider stays as it is, so an emptied slot can still be found by a drop.
void BagPlacementAreaController::RemoveBag() {
    allocatedBag = nullptr;
    PlinkoController::instance->bags->SetCreateBagButton();
}
