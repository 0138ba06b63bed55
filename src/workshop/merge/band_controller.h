#pragma once

#include <vector>

#include "engine/scene/object.h"

class GunSlotController;

// The conveyor of the merge zone. Its children are the gun slots, which it opens one after another,
// moving on so that the newest is in view. With three or more open, the player can drag it to and fro.
class BandController : public Component {
public:
    static constexpr int NO_FIXED_SLOT = -1;
    static constexpr float SLOT_SPACING = 3;
    // In its parent's space: where the band rests with one slot open, and so where the newest one stands.
    static constexpr float START_Z = -15;

    // Opens `slotAmount` empty slots, and before them the fixed one, unless there is to be none.
    void SetBand(int slotAmount, int fixedSlotLevel);
    // Does nothing once every slot is open.
    void AddNewSlot();
    void ResetAllGunSlots();

    std::vector<Ref<GunSlotController>> GetActiveGunSlots() const;
    std::vector<Ref<GunSlotController>> GetAvailableSlotsForAutoMerge() const;

    void StartControllingBand(Vec3 point);
    void MoveBand(Vec3 point);
    void StopControllingBand();

private:
    bool bandSelected = false;
    Vec3 firstHitPosition;
    float maxZPosition = 0, minZPosition = 0;
    int nextSlotIndex = 0;
};
