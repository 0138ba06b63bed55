/*
 * Turns the pointer's press, hold and release into the picking up, moving and dropping of one bag.
 * The bag and the surface it is dragged over are found with 3D rays, the slot under it with a 2D
 * one. The held bag is kept from press to release, and where it is dropped decides which of its
 * three endings is called.
 */
#include "plinko/bags/bag_drag_input.h"

#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "plinko/bags/bag_placement_area_controller.h"
#include "plinko/bags/plinko_bag_controller.h"
#include "services/tessik.h"

void BagDragInput::ControlRayCast() {
    const Ray ray = Camera::PointerRay();
    if (Input::WasWorldPressed()) PickUp(ray);
    // Tested after the press, so a bag picked up in this frame already follows the pointer.
    if (selectedBag && Input::IsHeld()) Drag(ray);
    if (selectedBag && Input::WasReleased()) Drop(ray);
}

void BagDragInput::PickUp(Ray ray) {
    const auto hit = Physics::Raycast(ray, Physics::UNLIMITED, MaskOf(Layers::BAG));
    if (!hit) return;
    TessikSDK::Tessik::VibrateSoft();
    selectedBag = hit->object->GetInParents<PlinkoBagController>();
    selectedBag->SetSelected();
}

void BagDragInput::Drag(Ray ray) {
    const auto hit = Physics::Raycast(ray, Physics::UNLIMITED, MaskOf(Layers::MOVEMENT_COLLIDER));
    // Off the movement surface the bag stays at its last point.
    if (hit) selectedBag->MoveBag(hit->point);
}

void BagDragInput::Drop(Ray ray) {
    const Ref<PlinkoBagController> bag = std::exchange(selectedBag, nullptr);
    const Ref<Object> under = Physics2D::IntersectRay(ray, MaskOf(Layers::BAG_PLACEMENT_AREA));
    const Ref<BagPlacementAreaController> slot = under ? under->Get<BagPlacementAreaController>() : nullptr;
    // A lifted bag still occupies its own slot, so a drop back there takes this branch too and
    // slides home unless a bag to merge with is near.
    if (!slot || slot->IsAllocated()) {
        bag->CheckForMergeOrResetPosition();
    } else if (slot->IsUnlocked()) {
        bag->ChangePosition(slot);
    } else {
        bag->ResetPosition();
    }
}
