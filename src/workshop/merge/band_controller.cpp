/*
 * Opens the gun slots in child order and slides the band so that the newest one comes into view.
 * SetBand starts over from nothing, and each AddNewSlot widens the range in which MoveBand lets
 * the player drag. The open slots are the first nextSlotIndex children, which is why a fixed slot,
 * opened first, is child 0.
 */
#include "workshop/merge/band_controller.h"

#include "workshop/merge/gun_slot_controller.h"

namespace {

// Each open slot adds 3, so three slots give a limit of -8, one unit past the -9 where the band
// rests with the third in view.
constexpr float MAX_Z_WITHOUT_SLOTS = -17;
constexpr int MIN_SLOTS_TO_DRAG = 3;
constexpr float OPEN_SECONDS = 0.25f;
constexpr float SHAKE_STRENGTH = 1, SHAKE_RANDOMNESS = 10;

} // namespace

void BandController::SetBand(int slotAmount, int fixedSlotLevel) {
    maxZPosition = MAX_Z_WITHOUT_SLOTS;
    minZPosition = START_Z;
    nextSlotIndex = 0;
    StopControllingBand();
    for (Ref<Object> slot : GetObject().Children()) slot->SetActive(false);

    const bool hasFixedSlot = fixedSlotLevel != NO_FIXED_SLOT;
    for (int i = 0; i < slotAmount + hasFixedSlot; ++i) AddNewSlot();
    // Done after the slot is opened, because the slot's OnEnable clears its static flag and its
    // parts.
    if (hasFixedSlot) GetObject().Child(0).Get<GunSlotController>()->SetStaticSlot(fixedSlotLevel);
}

void BandController::AddNewSlot() {
    if (nextSlotIndex >= GetObject().ChildCount()) return;
    Object& slot = GetObject().Child(nextSlotIndex);
    slot.SetActive(true);
    Animate(slot).ShakeScale(SHAKE_STRENGTH, 1, SHAKE_RANDOMNESS).Over(OPEN_SECONDS);

    // Stops the move begun for the previous slot. When several open in a row, only the last target
    // counts.
    KillTweens(GetObject());
    Animate().MoveLocalZ(minZPosition + SLOT_SPACING * nextSlotIndex).Over(OPEN_SECONDS);
    ++nextSlotIndex;
    maxZPosition += SLOT_SPACING;
}

void BandController::ResetAllGunSlots() {
    for (Ref<GunSlotController> slot : GetActiveGunSlots()) slot->ReturnGunParts();
}

std::vector<Ref<GunSlotController>> BandController::GetActiveGunSlots() const {
    std::vector<Ref<GunSlotController>> slots;
    for (Ref<Object> slot : GetObject().Children()) {
        if (slot->IsActive()) slots.push_back(slot->Get<GunSlotController>());
    }
    return slots;
}

// The fixed slot is left out because its gun must not be rebuilt.
std::vector<Ref<GunSlotController>> BandController::GetAvailableSlotsForAutoMerge() const {
    std::vector<Ref<GunSlotController>> slots = GetActiveGunSlots();
    std::erase_if(slots, [](Ref<GunSlotController> slot) { return slot->IsStaticSlot(); });
    return slots;
}

void BandController::StartControllingBand(Vec3 point) {
    firstHitPosition = point;
    bandSelected = true;
}

void BandController::MoveBand(Vec3 point) {
    if (!bandSelected || nextSlotIndex < MIN_SLOTS_TO_DRAG) return;
    Vec3 position = GetObject().LocalPosition();
    // Adds the finger's movement since the last call, not since the press.
    position.z = Clamp(position.z + point.z - firstHitPosition.z, minZPosition, maxZPosition);
    GetObject().SetLocalPosition(position);
    // Moves on even when the band is held at a limit, so dragging back takes effect at once.
    firstHitPosition = point;
}

void BandController::StopControllingBand() {
    bandSelected = false;
    firstHitPosition = {};
}
