/*
 * Seats a loose part in the middle of its table cell with its collider on, and can turn it back
 * into counts.
 */
#include "workshop/merge/merge_table_grid_controller.h"

#include "engine/physics/collider.h"
#include "workshop/merge/merge_item_holder_controller.h"
#include "workshop/merge/merge_zone_controller.h"

void MergeTableGridController::SetAllocated(MergeItemHolderController& item) {
    placedObject = item;
    Object& object = item.GetObject();
    object.SetParent(GetObject());
    object.SetLocalPosition({});
    object.Get<Collider>()->SetEnabled(true);
}

void MergeTableGridController::ReturnAllocatedObject() {
    if (!placedObject) return;
    // Type and level are read from the part, so this comes before its destruction.
    MergeZoneController::instance->ReturnObject(placedObject->ItemType(), placedObject->ItemLevel());
    placedObject->DestroyObject();
}
