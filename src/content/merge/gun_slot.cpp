/*
 * Builds a gun slot of the merge stop: a tray with a tinted pad, a set of mounted parts for each
 * type, a close button, a hint and the dressing that shows the slot's state. AddGunSlot makes the
 * controller first and hands it the objects it works with. From then on GunSlotDressing looks at
 * the controller at each update and switches its own pieces on and off, while the event for a
 * placed part sets off colour and sparks. Meshes are shared between slots, so what differs from
 * slot to slot is the colour of a renderer, not the mesh.
 */
#include "content/merge/gun_slot.h"

#include <cmath>

#include "content/guns/gun_parts.h"
#include "content/kit/parts.h"
#include "content/merge/part_sets.h"
#include "content/palette.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "workshop/merge/band_controller.h"
#include "workshop/merge/gun_slot_controller.h"
#include "workshop/merge/part_models.h"

using namespace Shapes;

namespace {

// The pad is 5.56 by 2.56, which leaves 0.12 of the rim showing on every side.
constexpr Vec2 TRAY{5.8f, 2.8f}, PAD = TRAY - 0.24f;
constexpr float TRAY_TOP = 0.16f, PAD_RADIUS = 0.33f;
constexpr Color BLUEPRINT = Color::Hex(0x2F7DE1);
// The origin of the gun in the slot's space. The mounted parts, the listed icons and the sparks
// are all placed from it, so they move together.
constexpr Vec3 GUN{-0.2f, 0.54f, 0};
constexpr Vec3 CORNER{-2.3f, 0.6f, -0.92f};
// The list of the gun's parts takes the right end of the pad.
constexpr Vec2 LIST{1.24f, PAD.y};

// Dresses a slot for what it holds: a blueprint while it is empty and then the colour of its gun, a cross
// while its parts can be taken back, a padlock if it is the fixed one, and sparks for each part that lands.
class GunSlotDressing : public Component {
public:
    Ref<GunSlotController> slot;
    Ref<Object> ghost, shadow, cross, padlock;
    Ref<MeshRenderer> pad;
    Ref<ParticleSystem> sparks;

private:
    void OnEnable() override { slot->OnPartPlaced.SubscribeWhileEnabled(this, &GunSlotDressing::Spark); }

    void OnUpdate() override {
        // Asked anew at each update, so the dressing also follows when parts are taken back, for
        // which it hears no event.
        const bool isFilled = !slot->PlacedObjects().empty();
        ghost->SetActive(!isFilled);
        shadow->SetActive(isFilled);
        // Only the empty colour is set here. The colour of a gun comes from Spark and must survive
        // the updates that follow.
        if (!isFilled) pad->color = BLUEPRINT;
        // The cross and the padlock share one place, and IsStaticSlot makes sure that they never
        // show together.
        cross->SetActive(isFilled && !slot->IsStaticSlot() && Record().tutorialPlayed);
        padlock->SetActive(slot->IsStaticSlot());
    }

    void Spark(MergeItemType type, int level) {
        // The body decides the colour of the pad; other parts only give off sparks.
        if (type == MergeItemType::Body) pad->color = GunLevelColor(level).Lighter(0.68f);
        sparks->GetObject().SetLocalPosition(GUN + MountedPartCenter(type) + UP * 0.6f);
        // The first burst is the sparks. The flash behind it keeps its own colour.
        sparks->bursts.front().colors = {GunLevelColor(level), GunLevelColor(level), Palette::MONEY};
        sparks->Play();
    }
};

// A rounded rectangle that lies flat, from y 0 up.
Shape Plate(Vec2 size, float radius, float height, float bevel) {
    // Each corner is a quarter circle of five points, so the outline has 20, going round from the
    // right. The centres lie `radius` inside the edges: for a size of 4 by 2 and a radius of 0.5
    // the first point is (1.5 + 0.5, 0.5), right on the edge. The radius must not exceed half the
    // shorter side, or the corners would cross.
    constexpr int CORNER_STEPS = 4;
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 side{corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1};
        for (int step = 0; step <= CORNER_STEPS; ++step) {
            const float angle = (corner + static_cast<float>(step) / CORNER_STEPS) * PI / 2;
            outline.push_back(side * (size / 2.f - radius) + radius * Vec2{std::cos(angle), std::sin(angle)});
        }
    }
    // The prism is centred on its own depth, so once it lies flat it is raised by half its height
    // to rest on y 0.
    return Prism(outline, height, bevel).Turned({90, 0, 0}).At({0, height / 2, 0});
}

// In shades of white, to be tinted.
Shape Pad() {
    constexpr float PITCH = 0.4f, LINE = 0.025f;
    // The ten lines along z run from x -2.4 to 1.2 and stop short of the list, which begins at
    // 1.54. The six lines across go on beneath it and are hidden, because the list stands higher
    // than the grid.
    const Shape grid{Floor({LINE, PAD.y}).At({-6 * PITCH, 0, 0}).Repeated(10, {PITCH, 0, 0}),
                     Floor({PAD.x - 0.1f, LINE}).At({0, 0, -2.5f * PITCH}).Repeated(6, {0, 0, PITCH})};
    const Shape list = Plate(LIST, PAD_RADIUS, TRAY_TOP + 0.04f, 0).At({(PAD.x - LIST.x) / 2, 0, 0});
    return {Plate(PAD, PAD_RADIUS, TRAY_TOP, 0),
            grid.At(UP * (TRAY_TOP + 0.015f)).Painted(Color::WHITE.Darker(0.09f)),
            list.Painted(Color::WHITE.Darker(0.22f))};
}

Shape Badge(Color color) {
    // The dark disc is larger by 0.05 and shows as an outline. The lift keeps the two from
    // flickering.
    return {Disc(0.4f, 20).Painted(Palette::INK), Disc(0.35f, 20).At({0, 0.02f, 0}).Painted(color)};
}

Shape Cross() {
    // One bar at 45 degrees and its mirror image make the cross.
    return {Badge(Palette::BAD), Floor({0.5f, 0.13f}).Turned({0, 45, 0}).WithMirrorX().At({0, 0.04f, 0})};
}

Shape Padlock() {
    const Shape lock{Torus(0.11f, 0.035f, 10, 4).At({0, 0, 0.1f}),
                     Floor({0.38f, 0.28f}).At({0, 0.04f, -0.07f})};
    return {Badge(Palette::MONEY), lock.At({0, 0.05f, 0}).Painted(Palette::INK)};
}

Object& AddFlat(Object& parent, const std::string& name, Shape (*build)(), Vec3 position = {}) {
    // The name is also part of the mesh's name, so two different shapes must not share one.
    return AddModel(parent, name, SharedMesh("slot " + name, build), position, Surface::Unlit).GetObject();
}

void AddTray(Object& object, GunSlotController& slot) {
    // Only the rim takes the fixed slot's red.
    const Mesh rim = SharedMesh("slot rim", [] { return Plate(TRAY, 0.45f, TRAY_TOP - 0.02f, 0.05f); });
    MeshRenderer& renderer = AddModel(object, "Rim", rim);
    renderer.color = Color::Hex(0xEEF3FF);
    slot.gunSlotMesh = renderer.GetObject();
    for (MergeItemType type : MERGE_ITEM_TYPES) {
        constexpr float ICON_SIZE = 0.54f;
        Object& row = AddFacingUp(object, "Listed Part", GUN + MountedLabelPlace(type) - RIGHT * ICON_SIZE);
        AddWorldImage(row, GunPartIcon(type, 0), Vec2{ICON_SIZE}, {});
    }
}

Object& AddHint(Object& object) {
    Object& hint = AddFacingUp(object, "Need Body Text", {0, 1.2f, 0});
    AddWorldText(hint, "Add a body first!", 0.6f, {}, TRAY.x).color = Palette::MONEY;
    return hint;
}

void AddDressing(Object& object, GunSlotController& slot) {
    auto& dressing = object.Add<GunSlotDressing>();
    dressing.slot = slot;
    dressing.pad = AddFlat(object, "Pad", Pad).Get<MeshRenderer>();
    // The list takes the right end, so the middle of what remains of the pad, from -2.78 to 1.54,
    // is half the list's width to the left. The shadow is shifted likewise.
    dressing.ghost = AddFacingUp(object, "Plan", {-LIST.x / 2, TRAY_TOP + 0.02f, 0});
    AddWorldImage(*dressing.ghost, Sprite::Icon("gun_plan"), {3.85f, 2.2f}, {});
    dressing.shadow = AddBlobShadow(object, {4, 2.2f}, {-LIST.x / 2, TRAY_TOP, -0.1f}).GetObject();
    dressing.cross = AddFlat(*slot.closeButton, "Cross", Cross);
    dressing.padlock = AddFlat(*slot.closeButton, "Padlock", Padlock);

    const Burst sparks{.count = 16,
                       .life = {0.3f, 0.5f},
                       .speed = {6, 11},
                       .size = {0.22f, 0.4f},
                       .spread = 90,
                       .drag = 5,
                       .fades = false};
    const Burst flash{
        .sprite = Sprite::Glow(), .count = 1, .life = {0.14f}, .speed = {0}, .size = {0.8f}, .endSize = 2.2f};
    // Spark recolours whichever burst comes first, so the sparks must stay ahead of the flash.
    dressing.sparks = object.AddChild("Sparks").Add<ParticleSystem>(std::vector{sparks, flash});
    dressing.sparks->followsObject = true;
}

} // namespace

void AddGunSlot(Object& band) {
    // The children are counted before this one is added: the first slot stands at 0, the next one
    // spacing nearer to the runner, and so on. Any other child of the band would shift the row.
    Object& object = band.AddChild("Gun Slot", {0, 0, -BandController::SLOT_SPACING * band.ChildCount()});
    AddTrigger(object, Layers::GUN_SLOT, {TRAY.x, TRAY_TOP, TRAY.y}, {0, TRAY_TOP / 2, 0});
    auto& slot = object.Add<GunSlotController>();
    AddTray(object, slot);
    for (MergeItemType type : MERGE_ITEM_TYPES) {
        // OfPartType picks the controller's field that goes with the type, so that one loop fills
        // all four.
        OfPartType(type, slot.bodySet, slot.scopeSet, slot.barrelSet, slot.magSet) =
            AddMountedPartSet(object, type).SetLocalPosition(GUN);
    }
    slot.closeButton = object.AddChild("Close Button", CORNER);
    AddTrigger(*slot.closeButton, Layers::CLOSE_BUTTON, {1.1f, 0.1f, 1.1f}, {});
    slot.needBodyText = AddHint(object);
    // The cross and the padlock hang on the close button, so this must come after the button is
    // made.
    AddDressing(object, slot);
    // A slot starts out switched off, and whoever opens it has to switch it on.
    object.SetActive(false);
}
