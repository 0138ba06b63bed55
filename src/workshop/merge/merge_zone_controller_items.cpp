// The merge zone's loose parts, and the pointer that moves them and the band.

#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "services/audio_manager.h"
#include "services/tessik.h"
#include "workshop/merge/band_controller.h"
#include "workshop/merge/gun_slot_controller.h"
#include "workshop/merge/merge_item_holder_controller.h"
#include "workshop/merge/merge_panel_controller.h"
#include "workshop/merge/merge_table_grid_controller.h"
#include "workshop/merge/merge_zone_controller.h"
#include "workshop/merge/part_models.h"

using TessikSDK::Tessik;

namespace {

constexpr int FIRST_TUTORIAL_CELL = 3, SECOND_TUTORIAL_CELL = 9;

// A thrown part starts this far from the camera, and lands this far from the middle of the gun.
constexpr float THROW_DEPTH = 11;
constexpr Vec3 BODY_LANDING{0, 0, 0}, SCOPE_LANDING{0, 0, 0.2f}, BARREL_LANDING{-0.8f, 0, 0},
    MAG_LANDING{-0.2f, 0, -0.4f};

// Empty when the pointer's ray meets nothing on the given layers.
std::optional<RaycastHit> UnderPointer(LayerMask layers) {
    return Physics::Raycast(Camera::PointerRay(), Physics::UNLIMITED, layers);
}

} // namespace

void MergeZoneController::CreateItem(MergeItemType itemType, bool decreaseObjectCount, int itemLevel) {
    AudioManager::instance->Play("CreateItem");
    const Ref<MergeTableGridController> cell = FindFreeCell();
    // With no free cell nothing is created and the counts stay as they are; the panel shows its
    // message instead.
    if (!cell) {
        MergePanel().SetMergePanel(true);
        return;
    }
    Object::Instantiate(mergeItemHolder, {.position = cell->GetObject().Position()})
        ->Get<MergeItemHolderController>()
        ->SetHolder(itemType, itemLevel, cell);
    // Taking the part from the counts also refreshes the panel. AddNewParts passes false, as its
    // parts are extra and do not come out of the counts.
    if (decreaseObjectCount) DecreaseObjectCount(itemType, 0);
}

// Takes the first free cell in list order, or returns null if there is none. In the tutorial just
// two fixed cells are considered.
Ref<MergeTableGridController> MergeZoneController::FindFreeCell() const {
    // This list is built on every call, so the table needs at least ten cells, even after the
    // tutorial.
    const std::vector tutorialCells{gridPositions.at(FIRST_TUTORIAL_CELL),
                                    gridPositions.at(SECOND_TUTORIAL_CELL)};
    for (Ref<Object> object : Record().tutorialPlayed ? gridPositions : tutorialCells) {
        const Ref<MergeTableGridController> cell = object->Get<MergeTableGridController>();
        if (!cell->IsAllocated()) return cell;
    }
    return nullptr;
}

void MergeZoneController::ResetAllGridObjects() {
    for (Ref<Object> cell : gridPositions) cell->Get<MergeTableGridController>()->ReturnAllocatedObject();
}

void MergeZoneController::AddNewParts(int partLevel) {
    using enum MergeItemType;
    // Clearing first returns the old parts to the counts and makes room for the new ones.
    ResetAllGridObjects();
    for (MergeItemType type : {Barrel, Body, Scope, Mag}) CreateItem(type, false, partLevel);
}

void MergeZoneController::CreateAutoMergeItem(MergeItemType itemType, GunSlotController& parent,
                                              float movementTime, int partIndex) {
    // The button's place on the screen becomes a point in the world 11 units in front of the
    // camera, so the part seems to leave the button.
    const Vec3 start = Camera::ScreenToWorld(MergePanel().PartButtonPosition(itemType), THROW_DEPTH);
    const Ref<Object> item =
        Object::Instantiate(mergeItemHolder, {.parent = parent.GetObject(), .position = start});
    // It belongs to no cell, since it goes straight to the slot.
    item->Get<MergeItemHolderController>()->SetHolder(itemType, 0, nullptr);

    // It flies in the slot's space, so that it lands right even if the band moves meanwhile.
    const Vec3 target = parent.SetOf(itemType).Child(0).Position() +
                        OfPartType(itemType, BODY_LANDING, SCOPE_LANDING, BARREL_LANDING, MAG_LANDING);
    // The callback below copies what it captures, so it takes this reference and not the slot
    // component itself.
    const Ref<GunSlotController> slot = parent;
    Animate(item).MoveLocal(parent.GetObject().ToLocal(target)).Over(movementTime).Then([=] {
        // Several parts of one type may fly to a slot, but just the one with index 0 is placed;
        // the others vanish on landing. With four thrown, the count drops by 4 and PlaceObject is
        // called once here.
        if (partIndex == 0) slot->PlaceObject(itemType, 0);
        item->Destroy();
    });
    // Counted at the throw and not at the landing, so the button's number drops at once.
    DecreaseObjectCount(itemType, 0);
}

void MergeZoneController::ControlRayCast() {
    // Press comes first, so that a part picked up in this frame can already follow the pointer.
    if (Input::WasWorldPressed()) Press();
    if (selectedObject && Input::IsHeld()) DragSelected();
    if (selectedObject && Input::WasReleased()) Release();
}

void MergeZoneController::Press() {
    const auto hit = UnderPointer(MaskOf(Layers::CLOSE_BUTTON, Layers::BAND, Layers::HOLDER));
    if (!hit) return;
    // Tested before the auto merge check, so the band can still be moved while parts are flying.
    if (const auto band = hit->object->Get<BandController>()) {
        selectedObject = hit->object;
        band->StartControllingBand(hit->point);
        return;
    }
    if (IsAutoMergeRunning()) return;

    if (const auto item = hit->object->Get<MergeItemHolderController>()) {
        Tessik::VibrateSoft();
        selectedObject = hit->object;
        item->SetSelected();
        return;
    }
    // The tutorial has no merge button left with which to build a returned gun again.
    const auto slot = hit->object->Parent()->Get<GunSlotController>();
    if (slot && Record().tutorialPlayed) {
        Tessik::VibrateSoft();
        slot->ReturnGunParts();
        CalculateDPS();
    }
}

void MergeZoneController::DragSelected() {
    const auto hit = UnderPointer(MaskOf(Layers::MOVEMENT_COLLIDER));
    // Off the movement surface the part or band waits at its last place, still selected.
    if (!hit) return;
    if (const auto item = selectedObject->Get<MergeItemHolderController>()) {
        item->MoveItem(hit->point);
    } else {
        movingBand->MoveBand(hit->point);
    }
}

void MergeZoneController::Release() {
    // The selection is cleared before anything else, because the part may be destroyed below and
    // must not be dragged in the next frame. ControlRayCast makes sure that something is selected.
    if (const auto item = std::exchange(selectedObject, nullptr)->Get<MergeItemHolderController>()) {
        Tessik::VibrateSoft();
        // Merging with another part is tried first. Only if that fails does the place under the
        // pointer matter.
        if (!item->CheckForMergeOrResetPosition()) Drop(*item);
    } else {
        movingBand->StopControllingBand();
    }
}

// The item is back on its cell by now, and stays there unless what is under the pointer takes it.
void MergeZoneController::Drop(MergeItemHolderController& item) {
    const auto hit = UnderPointer(MaskOf(Layers::GUN_SLOT, Layers::TABLE, Layers::TABLE_GRID));
    // A hit on an object that is neither slot nor cell also changes nothing, and the part keeps
    // its old cell.
    if (!hit) return;
    if (const auto slot = hit->object->Get<GunSlotController>()) {
        Tessik::VibrateSoft();
        if (slot->CanPlaceItem(item.ItemType())) {
            // The slot gets the type and level before the loose part that holds them is destroyed.
            // If the slot refuses the type, the part stays on the table.
            slot->PlaceObject(item.ItemType(), item.ItemLevel());
            item.DestroyObject();
        }
        CalculateDPS();
    } else if (const auto cell = hit->object->Get<MergeTableGridController>()) {
        Tessik::VibrateSoft();
        // An occupied cell is not swapped; the part remains where it came from.
        if (!cell->IsAllocated()) item.ChangePosition(*cell);
    }
}
