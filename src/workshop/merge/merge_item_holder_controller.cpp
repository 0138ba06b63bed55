/*
 * Runs a loose part from its creation on a cell, through being held, to its merge or its return.
 * While it is held, the trigger callbacks collect the parts it touches and OnUpdate colours the
 * closest one by whether the two can merge. On release the same closest part decides the outcome.
 * The part and its cell refer to each other, so each change of place has to update both. SetHolder
 * must come first, since the other methods work on the model it selects.
 */
#include "workshop/merge/merge_item_holder_controller.h"

#include <algorithm>

#include "core/remote_variables.h"
#include "engine/render/mesh_renderer.h"
#include "services/audio_manager.h"
#include "workshop/merge/merge_table_grid_controller.h"
#include "workshop/merge/merge_zone_controller.h"
#include "workshop/merge/part_models.h"

namespace {

// A loose part's label is coloured by its type, with the colour of one of these levels.
constexpr int BODY_LABEL = 2, SCOPE_LABEL = 6, BARREL_LABEL = 0, MAG_LABEL = 4;

const MergeZoneController& Zone() {
    return *MergeZoneController::instance;
}

} // namespace

void MergeItemHolderController::SetHolder(MergeItemType type, int level, Ref<MergeTableGridController> cell) {
    itemType = type;
    isSelected = false;
    triggeredObjects.clear();
    grid = cell;
    if (grid) grid->SetAllocated(*this);

    for (Ref<Object> group : {bodyParent, scopeParent, barrelParent, magParent}) group->SetActive(false);
    selectedParent = OfPartType(type, bodyParent, scopeParent, barrelParent, magParent);
    itemMaxLevel = selectedParent->ChildCount();
    // Levels count from 0, so with five models a level of 7 becomes 4, the last one.
    itemLevel = std::min(level, itemMaxLevel - 1);
    ShowModel();
    // A level above the last model appears at full size, without the growing animation.
    if (level >= itemMaxLevel) return;

    // Read before the scale is set to zero, as it is the size the animation must reach.
    const Vec3 ownScale = selectedPart->LocalScale();
    selectedPart->SetLocalScale(0);
    Animate(selectedPart).Scale(ownScale).Over(RemoteVariables::merge_area_created_object_move_time);
}

void MergeItemHolderController::SetSelected() {
    isSelected = true;
    SetOutlineColor(Zone().positiveColor);
}

void MergeItemHolderController::MoveItem(Vec3 position) {
    GetObject().SetPosition({position.x, GetObject().Position().y, position.z});
}

void MergeItemHolderController::OnTriggerEnter(Object& other) {
    const Ref<MergeItemHolderController> item = other.Get<MergeItemHolderController>();
    // Only a held part collects contacts, and it lists each part once however often contact is
    // reported.
    if (isSelected && item && std::ranges::count(triggeredObjects, item) == 0)
        triggeredObjects.push_back(item);
}

void MergeItemHolderController::OnTriggerExit(Object& other) {
    const Ref<MergeItemHolderController> item = other.Get<MergeItemHolderController>();
    // The outline is reset here because OnUpdate no longer reaches a part that has left the list.
    if (isSelected && item && std::erase(triggeredObjects, item) > 0)
        item->SetOutlineColor(Zone().defaultColor);
}

void MergeItemHolderController::OnUpdate() {
    if (!isSelected) return;
    std::erase(triggeredObjects, nullptr);
    // All are reset before the closest is coloured, so the highlight does not linger on a part
    // that was closest a moment ago.
    for (Ref<MergeItemHolderController> item : triggeredObjects) item->SetOutlineColor(Zone().defaultColor);

    Color color = Zone().defaultColor;
    if (const Ref<MergeItemHolderController> closest = FindClosest()) {
        color = CanMergeItems(*closest) ? Zone().positiveColor : Zone().negativeColor;
        closest->SetOutlineColor(color);
    }
    SetOutlineColor(color);
}

// Measures between the objects' positions. At equal distance the part touched first wins. An empty
// list is handled apart because ranges::min needs at least one element.
Ref<MergeItemHolderController> MergeItemHolderController::FindClosest() const {
    const auto distanceTo = [this](Ref<MergeItemHolderController> item) {
        return glm::distance(item->GetObject().Position(), GetObject().Position());
    };
    return triggeredObjects.empty() ? nullptr : std::ranges::min(triggeredObjects, {}, distanceTo);
}

bool MergeItemHolderController::CheckForMergeOrResetPosition() {
    if (const Ref<MergeItemHolderController> closest = FindClosest()) {
        // Only the closest part counts: a matching one slightly farther away is ignored, and this
        // part goes back to its cell.
        if (CanMergeItems(*closest)) {
            MergeItems(*closest);
            return true;
        }
        // Needed because ResetPosition clears the list and ends the selection, after which
        // OnUpdate would not restore this outline.
        closest->SetOutlineColor(Zone().defaultColor);
    }
    ResetPosition();
    return false;
}

bool MergeItemHolderController::CanMergeItems(const MergeItemHolderController& other) const {
    // The last level has no next model. With five levels, two parts of level 3 make a 4, but two
    // 4s do not merge.
    return other.itemType == itemType && other.itemLevel == itemLevel && itemLevel < itemMaxLevel - 1;
}

// The part that lay on the table survives and keeps its cell; the held one frees its own and is
// gone, so the caller must not use it afterwards.
void MergeItemHolderController::MergeItems(MergeItemHolderController& other) {
    AudioManager::instance->Play("Merge");
    DestroyObject();
    other.IncrementLevel();
}

void MergeItemHolderController::IncrementLevel() {
    ++itemLevel;
    ShowModel();
}

// Needs a cell, so it is not for the parts that the auto-merge throws.
void MergeItemHolderController::ResetPosition() {
    isSelected = false;
    SetOutlineColor(Zone().defaultColor);
    triggeredObjects.clear();
    GetObject().SetPosition(grid->GetObject().Position());
}

void MergeItemHolderController::ChangePosition(MergeTableGridController& cell) {
    // The old cell is freed before the new one is taken. In the other order, a drop on the part's
    // own cell would leave that cell marked as free.
    grid->Clear();
    grid = cell;
    cell.SetAllocated(*this);
    ResetPosition();
}

void MergeItemHolderController::DestroyObject() {
    // Frees the cell for another part; a thrown part has none.
    if (grid) grid->Clear();
    grid = nullptr;
    selectedParent = nullptr;
    isSelected = false;
    // Its units are elsewhere already, so it must not be picked up in what is left of this step.
    GetObject().SetActive(false);
    GetObject().Destroy();
}

void MergeItemHolderController::ShowModel() {
    // Set first, because the label and the outline are applied to selectedPart.
    selectedPart = ShowPartModel(*selectedParent, itemLevel);
    ColorThePartLabel();
}

void MergeItemHolderController::ColorThePartLabel() {
    // The type picks the colour, while the label is still given the level. In a gun slot the
    // colour follows the level instead.
    const int colorIndex = OfPartType(itemType, BODY_LABEL, SCOPE_LABEL, BARREL_LABEL, MAG_LABEL);
    SetPartLabel(*selectedPart, Zone().GetButtonColor(colorIndex), itemLevel);
}

void MergeItemHolderController::SetOutlineColor(Color color) {
    selectedPart->Get<Outline>()->color = color;
}
