/*
 * Turns the counted parts into finished guns without the player. StartAutoMerge gathers the parts,
 * splits each type's count into levels and opens the slots; a chain of routines then fills those
 * slots one part at a time. The level lists, the slot list and the wait time are set before the
 * routines start and stay unchanged while they run. The running flag keeps a second run from
 * replacing them midway.
 */
#include "workshop/merge/auto_merge_controller.h"

#include <bit>

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/remote_variables.h"
#include "workshop/merge/band_controller.h"
#include "workshop/merge/gun_slot_controller.h"
#include "workshop/merge/merge_zone_controller.h"
#include "workshop/merge/part_models.h"

namespace {

// Later levels yield more parts, so these fly faster.
constexpr int BRISK_FROM_LEVEL = 10, FAST_FROM_LEVEL = 20;

// Below level 10 a flight takes three times the remote base time, from 10 to 19 twice, and from 20
// on just the base time.
float FlightSeconds(int level) {
    const float slowness = level < BRISK_FROM_LEVEL ? 3 : (level < FAST_FROM_LEVEL ? 2 : 1);
    return RemoteVariables::merge_area_created_object_move_time * slowness;
}

// The position of the highest set bit, so 13 (binary 1101) gives 3. The count must be at least 1,
// since 0 would give -1.
int HighestLevelWithin(int units) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(units))) - 1;
}

} // namespace

void AutoMergeController::OnEnable() {
    controller = GetObject().Get<MergeZoneController>();
    isAutoMergeRunning = false;
    slotCount = 0;
}

// Greedy: takes the highest level that fits, then goes on with the rest. If the cap is 3 or more,
// 13 parts give levels 3, 2 and 0, using 8, 4 and 1 units. Above the cap the top level repeats. A
// count of zero gives an empty list.
std::vector<int> AutoMergeController::CalculateBestCombination(int partCount) {
    std::vector<int> levels;
    while (partCount > 0) {
        levels.push_back(std::min(HighestLevelWithin(partCount), MergeZoneController::MAX_GUN_LEVEL));
        partCount -= UnitsOfLevel(levels.back());
    }
    return levels;
}

void AutoMergeController::StartAutoMerge() {
    if (isAutoMergeRunning) return;
    waitTime = FlightSeconds(Record().level);
    isAutoMergeRunning = true;
    controller->movingBand->ResetAllGunSlots();
    controller->ResetAllGridObjects();

    // The counts are read after both resets, so that parts from the slots and the table are
    // included.
    bestBodyCombinations = CalculateBestCombination(controller->PartCount(MergeItemType::Body));
    bestMagCombinations = CalculateBestCombination(controller->PartCount(MergeItemType::Mag));
    bestBarrelCombinations = CalculateBestCombination(controller->PartCount(MergeItemType::Barrel));
    bestScopeCombinations = CalculateBestCombination(controller->PartCount(MergeItemType::Scope));
    OpenSlotsFor(CountOf(bestBodyCombinations));
    StartRoutine(StartPlacingObjects());
}

void AutoMergeController::OpenSlotsFor(int gunCount) {
    BandController& band = *controller->movingBand;
    // Counts attempts, not opened slots, so the loop ends even when the band is full and
    // AddNewSlot does nothing.
    for (int open = CountOf(band.GetAvailableSlotsForAutoMerge()); open < gunCount; ++open) band.AddNewSlot();
    availableGunSlots = band.GetAvailableSlotsForAutoMerge();
    // If the band runs out, the poorest guns are the ones left unbuilt.
    slotCount = std::min(gunCount, CountOf(availableGunSlots));
}

Routine AutoMergeController::StartPlacingObjects() {
    co_await PlaceObjects(bestBodyCombinations, MergeItemType::Body);
    co_await PlaceObjects(bestMagCombinations, MergeItemType::Mag);
    co_await PlaceObjects(bestScopeCombinations, MergeItemType::Scope);
    co_await PlaceObjects(bestBarrelCombinations, MergeItemType::Barrel);
    // Cleared before the event, so a listener may start another run at once.
    isAutoMergeRunning = false;
    OnAutoMergeCompleted.Raise();
}

// The i-th best part goes to the i-th slot, so the best parts meet in one gun. With bodies 3 and 1
// and a single mag, the first gun gets the mag. The list is taken by value because the routine
// needs it across its waits.
Routine AutoMergeController::PlaceObjects(std::vector<int> levels, MergeItemType type) {
    for (int i = 0; i < std::min(slotCount, CountOf(levels)); ++i) {
        co_await BuildPart(availableGunSlots[i], type, levels[i]);
    }
}

Routine AutoMergeController::BuildPart(Ref<GunSlotController> slot, MergeItemType type, int level) {
    int interimLevel = 1;
    for (int sent = 0; sent < UnitsOfLevel(level); ++sent) {
        // The slot shows each lower level as soon as enough units have landed. For level 3, level
        // 1 is placed after two units and level 2 after four; level 3 itself follows the loop,
        // after all eight.
        if (sent == UnitsOfLevel(interimLevel)) slot->PlaceObject(type, interimLevel++);
        controller->CreateAutoMergeItem(type, *slot, waitTime, sent);
        co_await Seconds{waitTime};
    }
    slot->PlaceObject(type, level);
    co_await Seconds{waitTime};
}
