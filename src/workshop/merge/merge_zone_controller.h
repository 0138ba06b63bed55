#pragma once

#include <vector>

#include "core/data/gun_part_types.h"
#include "core/singleton.h"
#include "engine/scene/object.h"

class BandController;
class GunSlotController;
class MergeItemHolderController;
class MergeTableGridController;
class VirtualCamera;

// The stop in the middle of a level, where the parts that were collected become guns. It keeps count of
// the parts that are neither in a slot nor on the table, follows the pointer over the workbench, works
// out what the guns are worth, and at the end hands them to the runner.
//
// Counts are in parts of level 0. Two parts of one level make one of the next, so merging keeps the sum.
class MergeZoneController : public Singleton<MergeZoneController> {
public:
    static constexpr int MAX_GUN_LEVEL = 7;

    // The cells of the table.
    std::vector<Ref<Object>> gridPositions;
    Template mergeItemHolder;
    Ref<BandController> movingBand;
    Ref<VirtualCamera> UpgradeCamera;
    // The outlines of loose parts: those that would merge, those that would not, and all others.
    Color positiveColor, negativeColor, defaultColor;
    // The labels' colours, by level.
    std::vector<Color> additionalGunPartColors;

    // Opens the stop with these counts, that many empty slots, and a fixed slot unless its level is -1.
    void SetMergeZone(int scopeCnt, int bodyCnt, int barrelCnt, int magCnt, int bandObjectCount,
                      int fixedSlotLevel);
    void StartShootingPhase();

    int PartCount(MergeItemType type) const;
    // Adds to all four. Unlike the two below, it leaves refreshing the screen to its caller.
    void IncrementPartCounts(int partCount);
    void DecreaseObjectCount(MergeItemType itemType, int level);
    void ReturnObject(MergeItemType itemType, int itemLevel);

    void SetAchievedItemLevel(MergeItemType type, int level);
    Color GetButtonColor(int itemLevel) const;
    void CalculateDPS();
    void CheckFightButton();
    bool IsAutoMergeRunning() const;

    // The table.
    void CreateItem(MergeItemType itemType, bool decreaseObjectCount, int itemLevel);
    void ResetAllGridObjects();
    // Clears the table, and lays out one new part of each type.
    void AddNewParts(int partLevel);
    // Throws one part from its button on the screen into the slot.
    void CreateAutoMergeItem(MergeItemType itemType, GunSlotController& parent, float movementTime,
                             int partIndex);

private:
    void OnEnable() override;
    void OnUpdate() override { ControlRayCast(); }

    void ShowMergePopup();
    void ChangeCount(MergeItemType type, int units);
    void HandOverGuns();
    Ref<MergeTableGridController> FindFreeCell() const;

    void ControlRayCast();
    void Press();
    void DragSelected();
    void Release();
    void Drop(MergeItemHolderController& item);

    int scopeCount = 0, bodyCount = 0, barrelCount = 0, magCount = 0;
    double mergeStartTime = 0;
    // The part or the band that is being dragged.
    Ref<Object> selectedObject;
};
