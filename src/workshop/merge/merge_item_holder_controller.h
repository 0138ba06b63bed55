#pragma once

#include <vector>

#include "core/data/gun_part_types.h"
#include "engine/scene/object.h"

class MergeTableGridController;

// A loose gun part. On the merge table it can be picked up and dropped into a slot, on a free cell, or on
// its like, which makes one part of the next level. The parts that the auto-merge throws have no cell.
class MergeItemHolderController : public Component {
public:
    Ref<Object> barrelParent, scopeParent, magParent, bodyParent;

    void SetHolder(MergeItemType type, int level, Ref<MergeTableGridController> cell);

    void SetSelected();
    // Its height stays.
    void MoveItem(Vec3 position);
    // The release. True if it merged, and so is gone; otherwise it is back on its cell.
    bool CheckForMergeOrResetPosition();
    void ResetPosition();
    void ChangePosition(MergeTableGridController& cell);
    void DestroyObject();

    MergeItemType ItemType() const { return itemType; }
    int ItemLevel() const { return itemLevel; }

private:
    void OnUpdate() override;
    void OnTriggerEnter(Object& other) override;
    void OnTriggerExit(Object& other) override;

    Ref<MergeItemHolderController> FindClosest() const;
    bool CanMergeItems(const MergeItemHolderController& other) const;
    void MergeItems(MergeItemHolderController& other);
    void IncrementLevel();
    void ShowModel();
    void ColorThePartLabel();
    void SetOutlineColor(Color color);

    int itemLevel = 0;
    // How many levels its type has.
    int itemMaxLevel = 0;
    MergeItemType itemType = MergeItemType::Body;
    Ref<MergeTableGridController> grid;
    Ref<Object> selectedParent, selectedPart;
    bool isSelected = false;
    // What it overlaps while it is held, in the order of contact.
    std::vector<Ref<MergeItemHolderController>> triggeredObjects;
};
