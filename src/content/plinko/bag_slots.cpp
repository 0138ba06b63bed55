/*
 * Lays out the places where bags can stand and registers them with a new PlinkoBagManager, which
 * also gets BuildBag to make bags with. The board's six slots hang from the manager's object,
 * while the bench's eight hang from the shutter and so move with it. Both kinds come from AddSlot
 * and differ in size, place and the list they go into.
 */
#include "content/plinko/bag_slots.h"

#include "content/plinko/bag.h"
#include "content/plinko/cabinet.h"
#include "core/layers.h"
#include "engine/physics/physics_2d.h"
#include "plinko/bags/bag_placement_area_controller.h"

using namespace Cabinet;

namespace {

// The 0.1 keeps a gap between the colliders of neighbouring slots.
constexpr Vec2 BOARD_SLOT_SIZE{SLOT_PITCH - 0.1f, 2.8f}, BENCH_SLOT_SIZE{3.05f, 2.95f};
constexpr int BENCH_COLUMNS = 4, BENCH_ROWS = 2;
// Dragged bags travel in front of those on the bench, which stand at z = 1.
constexpr float BENCH_Z = 1, DRAG_Z = 2.2f;
// From a bag to the picture behind it.
constexpr float PICTURE_Z = -0.75f;

BagPlacementAreaController& AddSlot(Object& parent, Vec3 position, Vec2 size) {
    Object& object = parent.AddChild("Bag Slot", position);
    object.layer = Layers::BAG_PLACEMENT_AREA;
    auto& collider = object.Add<BoxCollider2D>(size);
    auto& slot = object.Add<BagPlacementAreaController>();
    slot.collider = collider;
    slot.sprite = AddPicture(object, Sprite::Icon("bag_slot"), size - 0.2f, {0, 0, PICTURE_Z});
    slot.sprite->sortingOrder = -1;
    slot.staticText = AddLabel(object, "BEAT", 0.66f, {0, -0.12f, PICTURE_Z});
    Object& caption = slot.staticText->GetObject();
    AddWorldImage(caption, Sprite::Icon("lock"), Vec2{1.05f}, {0, 0.82f, 0});
    // The caption has been given a half turn, so x runs the other way inside it: -0.52 lands on
    // the player's left. The level's number hangs from the slot itself, where -0.42 is on the
    // player's right, and so follows the "LV".
    AddWorldText(caption, "LV", 0.66f, {-0.52f, -0.66f, 0}).color = TRIM;
    slot.levelText = AddLabel(object, "", 0.76f, {-0.42f, -0.75f, PICTURE_Z}, 1);
    slot.levelText->color = TRIM;
    return slot;
}

// From the middle of the line. They count from the player's left, and from the top.
float PlaceInLine(int index, int count, float pitch) {
    // With six slots 2.7 apart, index 0 gives 2.5 * 2.7 = 6.75 and index 5 gives -6.75. Positive x
    // is the player's left.
    return ((count - 1) / 2.f - index) * pitch;
}

} // namespace

PlinkoBagManager& AddBagSlots(Object& section, Object& shutter) {
    Object& object = section.AddChild("Bags");
    auto& manager = object.Add<PlinkoBagManager>();
    manager.plinkoBag = BuildBag;
    for (int i = 0; i < BOARD_SLOT_COUNT; ++i) {
        const Vec3 place{PlaceInLine(i, BOARD_SLOT_COUNT, SLOT_PITCH), BOARD_SLOTS_Y, 0};
        manager.gameZoneBagPlacementAreas.push_back(AddSlot(object, place, BOARD_SLOT_SIZE));
    }
    for (int i = 0; i < BENCH_COLUMNS * BENCH_ROWS; ++i) {
        // Slot 5 is in column 1 of row 1: x is 0.5 * 3.05 = 1.525, and y is 3.1 - 0.5 * 2.95 =
        // 1.625.
        const Vec3 place{PlaceInLine(i % BENCH_COLUMNS, BENCH_COLUMNS, BENCH_SLOT_SIZE.x),
                         UPGRADE_BOX_TOP / 2 + PlaceInLine(i / BENCH_COLUMNS, BENCH_ROWS, BENCH_SLOT_SIZE.y),
                         BENCH_Z};
        manager.initialBagPlacementAreas.push_back(AddSlot(shutter, place, BENCH_SLOT_SIZE));
    }
    AddTrigger(object.AddChild("Drag Surface"), Layers::MOVEMENT_COLLIDER, {2 * HALF_WIDTH, 60, 0.1f},
               {0, BOARD_SLOTS_Y, DRAG_Z});
    return manager;
}
