#include "content/merge/merge_zone.h"

#include "content/guns/gun_parts.h"
#include "content/kit/parts.h"
#include "content/merge/bench_layout.h"
#include "content/merge/gun_slot.h"
#include "content/merge/part_sets.h"
#include "content/merge/workbench.h"
#include "content/palette.h"
#include "content/scenes/game_scene.h"
#include "core/layers.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "workshop/merge/auto_merge_controller.h"
#include "workshop/merge/merge_item_holder_controller.h"
#include "workshop/merge/merge_table_grid_controller.h"
#include "workshop/merge/merge_zone_controller.h"

using namespace Bench;

namespace {

constexpr int SLOT_COUNT = 10;
// It sees 9 units across, and has the three opening slots between the screen's bars.
constexpr Vec3 CAMERA{0, 12, MIDDLE_SLOT_Z - 0.8f};
constexpr float FIELD_OF_VIEW = 41.5f;

// Keeps the belt's slats under the slots that ride on it.
class BeltScroller : public Component {
public:
    explicit BeltScroller(Ref<MeshRenderer> belt) : belt(belt) {}

private:
    void OnUpdate() override { belt->textureOffset.y = ORIGIN.z - GetObject().Position().z; }

    Ref<MeshRenderer> belt;
};

// A long row of slots reaches in behind the wall, and that is where the auto-merge builds the best guns.
// This carries the band forward to keep the work in sight, and back when it is done.
class BandCarriage : public Component {
    void OnUpdate() override {
        constexpr float EAGERNESS = 9, TOP_SLOT_Z = MIDDLE_SLOT_Z + BandController::SLOT_SPACING;
        Object& carriage = GetObject();
        if (!MergeZoneController::instance->IsAutoMergeRunning()) {
            goal = 0;
        } else if (const auto thrown = carriage.GetInChildren<MergeItemHolderController>()) {
            const float slotZ = thrown->GetObject().Parent()->Position().z - carriage.Position().z;
            const float toTop = TOP_SLOT_Z - slotZ, toBottom = BandController::START_Z - slotZ;
            goal = std::min(Clamp(goal, toBottom, toTop), 0.f);
        }
        carriage.SetLocalPosition(
            glm::mix(carriage.LocalPosition(), FORWARD * goal, EAGERNESS * Time::Delta()));
    }

    float goal = 0;
};

// Something for the pointer's rays to meet, whose top is level with the object.
void AddPointerSurface(Object& object, int layer, Vec2 size, float middleZ = 0) {
    constexpr float THICKNESS = 0.1f;
    AddTrigger(object, layer, {size.x, THICKNESS, size.y}, {0, -THICKNESS / 2, middleZ});
}

BandController& AddBand(Object& zone, MeshRenderer& belt) {
    Object& carriage = zone.AddChild("Carriage");
    carriage.Add<BandCarriage>();
    // It waits behind the wall, so that the first slots come in through the hatch.
    Object& band = carriage.AddChild("Band", {BELT_X, BELT_TOP, 0});
    // Long enough to cover the bench wherever the band is dragged.
    const float slotsLength = SLOT_COUNT * BandController::SLOT_SPACING;
    AddPointerSurface(band, Layers::BAND, {BELT_WIDTH, slotsLength + 2 * DEPTH}, -slotsLength / 2);
    for (int i = 0; i < SLOT_COUNT; ++i) AddGunSlot(band);
    band.Add<BeltScroller>(belt);
    return band.Add<BandController>();
}

std::vector<Ref<Object>> AddTable(Object& zone) {
    Object& table = zone.AddChild("Table", MAT);
    AddPointerSurface(table, Layers::TABLE, Vec2{MAT_COLUMNS, MAT_ROWS} * CELL);
    for (int row = 0; row < MAT_ROWS; ++row) {
        for (int column = 0; column < MAT_COLUMNS; ++column) {
            const Vec2 place = Vec2{column - (MAT_COLUMNS - 1) / 2.f, (MAT_ROWS - 1) / 2.f - row} * CELL;
            Object& cell = table.AddChild("Cell", {place.x, 0.02f, place.y});
            AddPointerSurface(cell, Layers::TABLE_GRID, Vec2{CELL});
            cell.Add<MergeTableGridController>();
        }
    }
    return table.Children();
}

// What is to be had here. From above it would only crowd the screen's top bar, so the open zone has none.
void AddDisplay(Object& placeholder) {
    struct Exhibit {
        int level;
        Vec2 place;
        float scale;
    };
    for (const auto& [level, place, scale] :
         {Exhibit{7, {0.5f, 4.6f}, 1.9f}, Exhibit{2, {-2.3f, 2.4f}, 1.2f}, Exhibit{5, {3, 2.4f}, 1.2f}}) {
        Object& gun =
            AddModel(placeholder, "Exhibit", WholeGunMesh(level), {place, WALL_Z - 0.3f}).GetObject();
        gun.SetLocalEuler({-8, -90, 0}).SetLocalScale(scale);
    }
}

// The zone is gone at once when the fight begins. This takes its place, and sinks through the road.
void AddTrapdoor(GameScene& scene) {
    constexpr float SINK_SECONDS = 0.65f, SUNKEN_Y = -WALL_HEIGHT - 1.5f;
    Object& bench = scene.root.AddChild("Sinking Bench", ORIGIN);
    MeshRenderer& owner = AddWorkbench(bench);
    bench.SetActive(false);
    GameController::OnStartShootingPhase.Subscribe(&owner, [&owner, &bench] {
        bench.SetActive(true);
        owner.Animate(bench).MoveY(SUNKEN_Y).Over(SINK_SECONDS).Eased(Ease::InQuad).Then([&bench] {
            bench.Destroy();
        });
    });
}

VirtualCamera& AddCamera(Object& zone) {
    auto& camera = zone.AddChild("Merge Camera", CAMERA).SetLocalEuler({90, 0, 0}).Add<VirtualCamera>();
    camera.fieldOfView = FIELD_OF_VIEW;
    return camera;
}

} // namespace

void AddMergeZone(GameScene& scene) {
    Object& placeholder = scene.root.AddChild("Fake Merge Zone", ORIGIN);
    AddWorkbench(placeholder);
    AddDisplay(placeholder);
    scene.controller.fakeMergeZone = placeholder;

    Object& object = scene.root.AddChild("Merge Zone", ORIGIN);
    auto& zone = object.Add<MergeZoneController>();
    object.Add<AutoMergeController>();
    zone.movingBand = AddBand(object, AddWorkbench(object));
    HangTools(object);
    zone.gridPositions = AddTable(object);
    zone.UpgradeCamera = AddCamera(object);
    zone.mergeItemHolder = BuildMergeItem;
    zone.positiveColor = Palette::GOOD;
    zone.negativeColor = Palette::BAD;
    zone.defaultColor = Palette::INK;
    for (int level = 0; level < GUN_PART_LEVELS; ++level)
        zone.additionalGunPartColors.push_back(GunLevelColor(level));

    AddPointerSurface(object.AddChild("Drag Surface", {0, BELT_TOP, MIDDLE_Z}), Layers::MOVEMENT_COLLIDER,
                      Vec2{60});
    // No press reaches the slots that have gone through the hatch.
    AddTrigger(object.AddChild("Wall", {0, WALL_HEIGHT / 2, WALL_Z}), Layers::CLOSE_BUTTON,
               {WIDTH, WALL_HEIGHT, 0.1f}, {});

    object.SetActive(false);
    scene.controller.mergeZone = zone;
    AddTrapdoor(scene);
}
