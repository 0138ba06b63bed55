#pragma once

#include <vector>

#include "core/data/gun_part_types.h"
#include "engine/scene/event.h"

class GunSlotController;
class MergeZoneController;

// Builds the best guns that the parts allow. It takes every part back into the counts, opens a slot for
// each body, and fills the slots type by type with parts that fly in one by one and merge as they land.
// It sits on the merge zone's object.
class AutoMergeController : public Component {
public:
    static inline Event<> OnAutoMergeCompleted;

    // Does nothing while a run is under way.
    void StartAutoMerge();
    bool IsRunning() const { return isAutoMergeRunning; }

    // The levels of the fewest parts that this count makes, highest first.
    static std::vector<int> CalculateBestCombination(int partCount);

private:
    void OnEnable() override;

    void OpenSlotsFor(int gunCount);
    Routine StartPlacingObjects();
    Routine PlaceObjects(std::vector<int> levels, MergeItemType type);
    Routine BuildPart(Ref<GunSlotController> slot, MergeItemType type, int level);

    bool isAutoMergeRunning = false;
    Ref<MergeZoneController> controller;
    int slotCount = 0;
    std::vector<int> bestBodyCombinations, bestMagCombinations, bestBarrelCombinations, bestScopeCombinations;
    std::vector<Ref<GunSlotController>> availableGunSlots;
    // Between flights, and for each flight.
    float waitTime = 0;
};
