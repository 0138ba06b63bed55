/*
 * Builds the cases from which guns are taken: a stand of drawers, an open tray, a leaning lid with
 * label and meter, and the gun inside. StyleOf picks colours and fittings, CaseShape joins them
 * into one mesh per kind of case, and AddGunCase puts the moving and readable parts around it. The
 * gun is not built with the case; its controller receives BuildGunBody and has it made from that.
 * The tray's underside is the origin, raised by the height of the stand.
 */
#include "content/gates/gun_cases.h"

#include <fmt/core.h>

#include "content/gates/gate_kit.h"
#include "content/guns/gun_parts.h"
#include "content/palette.h"
#include "core/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "workshop/take_apart/gun_body_controller.h"
#include "workshop/take_apart/gun_case_controller.h"

using namespace Shapes;

namespace {

constexpr Vec3 TRAY{GATE_WIDTH - 0.1f, 0.7f, GUN_CASE_DEPTH};
constexpr Vec3 LID{TRAY.x, 2.4f, 0.4f};
// The case stands this high, so that its gun shows above the hands until they are upon it.
constexpr float STAND_HEIGHT = 1.6f;
constexpr float WALL = 0.24f, FOAM_Y = 0.5f;
// The hinge is just inside the tray's upper back edge, and the lean tips the lid away from the
// runner. The mesh and the lid object in AddGunCase both use these two values, which keeps the
// writing on the lining.
constexpr Vec3 HINGE{0, TRAY.y - 0.1f, TRAY.z / 2 - 0.1f}, LID_LEAN{22, 0, 0};
constexpr float LINING_Z = -LID.z / 2 - 0.02f;

// The gun lies on its side, barrel to the left, so that its own -x is up.
constexpr Vec3 GUN_POSITION{0.45f, FOAM_Y + 0.4f, 0.6f}, GUN_ANGLES{0, -90, -90};
constexpr float GUN_SCALE = 1.7f;
// A part's jump is measured from its mount. These spread the parts along the front of the tray.
constexpr Vec3 MOUNTS[GunBodyController::PART_COUNT] = {
    {0, -0.45f, -1.1f}, {0, -0.3f, -0.95f}, {0, -0.5f, 0.3f}, {0, -0.45f, 0.1f}};

// The fittings are what tells the cases apart: those of the tray stand on the ground about its middle, and
// those of the lid upright about the middle of its top edge.
struct Style {
    // The shell colours the outside and also stands for the case in GunCaseColor; the lining
    // colours the foam, the inside of the lid and the stand.
    Color shell, lining;
    Shape (*trayFittings)();
    Shape (*lidFittings)();
};

Shape Latches(Color color) {
    return Box({0.45f, 0.45f, 0.14f}).At({1.2f, 0.45f, -TRAY.z / 2}).WithMirrorX().Painted(color);
}

// Its feet are at height 0, so it can stand on a lid or, turned, hang from the front of a tray.
Shape Handle(Color color) {
    return Tube({{-0.8f, 0, 0}, {-0.62f, 0.42f, 0}, {0.62f, 0.42f, 0}, {0.8f, 0, 0}}, 0.13f, 5)
        .Painted(color);
}

Shape TrayCorners(Color color) {
    // Built once at the front right; the mirror and the half turn make the other three. It stands
    // 0.045 out of the walls so that their surfaces don't coincide.
    const Shape corner =
        Box({0.55f, TRAY.y + 0.06f, 0.55f}).At({TRAY.x / 2 - 0.23f, TRAY.y / 2 + 0.03f, 0.23f - TRAY.z / 2});
    return corner.WithMirrorX().Around(2).Painted(color);
}

Shape LidCorners(Color color) {
    // Measured down from the lid's top edge, so only the two upper corners are covered.
    return Box({0.55f, 0.55f, LID.z + 0.12f}).At({LID.x / 2 - 0.23f, -0.23f, 0}).WithMirrorX().Painted(color);
}

Shape ToolboxTray() {
    return Latches(Palette::STEEL);
}

Shape ToolboxLid() {
    return Handle(Palette::DARK_STEEL);
}

constexpr Color BATTEN = Color::Hex(0x8F5528);

Shape CrateTray() {
    // Four battens at x -1.5, -0.5, 0.5 and 1.5, centred on the front wall and 0.06 thicker on
    // either side of it.
    const Shape battens =
        Box({0.34f, TRAY.y + 0.04f, WALL + 0.12f}).At({-1.5f, TRAY.y / 2, (WALL - TRAY.z) / 2});
    return battens.Repeated(4, RIGHT).Painted(BATTEN);
}

Shape CrateLid() {
    return Box({0.3f, LID.y + 0.3f, LID.z + 0.14f})
        .At({LID.x / 2 - 0.12f, 0.1f - LID.y / 2, 0})
        .WithMirrorX()
        .Painted(BATTEN);
}

Shape FlightCaseTray() {
    // Turned 110 degrees, the handle points forward and a little down from the front of the tray.
    return {TrayCorners(Palette::STEEL),
            Handle(Palette::STEEL).Turned({-110, 0, 0}).At({0, 0.5f, -TRAY.z / 2})};
}

Shape FlightCaseLid() {
    return LidCorners(Palette::STEEL);
}

Shape ChestTray() {
    const Shape lock = Cylinder(0.36f, 0.16f, 6).Turned({90, 0, 0}).At({0, 0.45f, -TRAY.z / 2});
    return {TrayCorners(Palette::MONEY), lock.Painted(Palette::MONEY)};
}

Shape ChestLid() {
    return {LidCorners(Palette::MONEY),
            Prism(StarOutline(0.6f, 0.3f), 0.3f).At({0, 0.2f, -0.15f}).Painted(Palette::MONEY)};
}

const Style& StyleOf(GunCase gunCase) {
    // Indexed by the value of GunCase, so the rows must keep the order of its enumerators, and a
    // new kind of case needs a new row. Being static, the table can be returned by reference.
    static constexpr Style STYLES[] = {
        {Color::Hex(0xF2603D), Color::Hex(0x3A4270), ToolboxTray, ToolboxLid},
        {Color::Hex(0xC9803C), Color::Hex(0x5C3A22), CrateTray, CrateLid},
        {Color::Hex(0x18B5B0), Color::Hex(0x253A5C), FlightCaseTray, FlightCaseLid},
        {Palette::TOKEN, Color::Hex(0x4A2470), ChestTray, ChestLid},
    };
    return STYLES[static_cast<int>(gunCase)];
}

// A chest of drawers beneath the tray.
Shape Stand(const Style& style) {
    // Hangs below the origin, from 0 to -1.6, and so reaches the ground once the case is raised by
    // the same height.
    constexpr Vec3 SIZE{TRAY.x - 0.4f, STAND_HEIGHT, TRAY.z - 0.3f};
    const Shape drawer{Box({SIZE.x - 0.5f, 0.55f, 0.16f}).Painted(style.shell),
                       Box({1.1f, 0.14f, 0.14f}).At({0, 0.04f, -0.12f}).Painted(Color::WHITE)};
    return {Box(SIZE).At(UP * (-SIZE.y / 2)).Painted(style.lining),
            drawer.At({0, -0.48f, -SIZE.z / 2}).Repeated(2, UP * -0.68f)};
}

// Sinking alone would not take so tall a thing out of sight.
void ShrinkAsItSinks(const Animator& animator) {
    constexpr float GONE_AT_Y = -2.1f;
    Object& gunCase = animator.GetObject();
    // The height is local to the stand object, so it is 0 while the case is at rest. At -1.05 the
    // scale is 1 - 0.5 = 0.5, and from about -2 down it stays at 0.05, so it never reaches zero or
    // turns negative.
    const float y = gunCase.LocalPosition().y;
    if (y < 0) gunCase.SetLocalScale(std::max(1 - y / GONE_AT_Y, 0.05f));
}

Shape CaseShape(const Style& style) {
    // The side walls are shorter by two wall thicknesses and fit between the front and back ones
    // without overlapping.
    const Shape walls{
        Box({WALL, TRAY.y, TRAY.z - 2 * WALL}).At({(TRAY.x - WALL) / 2, TRAY.y / 2, 0}).WithMirrorX(),
        RoundedBox({TRAY.x, TRAY.y, WALL}, 0.08f).At({0, TRAY.y / 2, (TRAY.z - WALL) / 2}).Around(2)};
    const Shape foam =
        Floor({TRAY.x - WALL, TRAY.z - WALL}).At({0, FOAM_Y, 0}).Painted(style.lining.Lighter(0.08f));
    // The lid is built with its lower edge at the origin, so that the turn swings it about the
    // hinge before it is moved there.
    const Shape lid{RoundedBox(LID, 0.14f).At({0, LID.y / 2, 0}).Painted(style.shell),
                    Quad(Vec2{LID} - 0.5f).At({0, LID.y / 2, LINING_Z}).Painted(style.lining),
                    style.lidFittings().At({0, LID.y, 0})};
    return {walls.Graded(style.shell.Darker(0.15f), style.shell), foam, Stand(style), style.trayFittings(),
            lid.Turned(LID_LEAN).At(HINGE)};
}

// The mount's position is taken off the part's offset again, so the part appears in its proper
// place in the gun whatever the mount. Moving a mount only changes where the part's jump is
// measured from.
Object& AddGunPart(Object& gun, MergeItemType type, Vec3 mountPosition) {
    const Mesh mesh = GunPartMesh(type, 0);
    Object& mount = gun.AddChild("Mount", mountPosition);
    Object& part =
        AddModel(mount, "Gun Part", mesh, GunPartOffset(type) - mountPosition, Surface::Glossy).GetObject();
    part.layer = Layers::DEBRIS;
    // A gun part's mesh need not be centred on its origin, so the box is given the middle of the
    // bounds as well as their size.
    part.Add<BoxCollider>(mesh->boundsMax - mesh->boundsMin, (mesh->boundsMax + mesh->boundsMin) / 2.f);
    part.Add<Rigidbody>();
    return part;
}

Object& AddGunScrew(Object& gun, MergeItemType type) {
    const Mesh mesh = SharedMesh("Gun Screw", [] {
        // The quarter turn points the head from -z to -x, which is up while the gun lies on its
        // side.
        return BoltShape(Palette::STEEL).Scaled(0.13f).Turned({0, 90, 0});
    });
    // Its head sits on the side of the part.
    const float side = GunPartMesh(type, 0)->boundsMin.x;
    // The hole is set back by the tight position, so that the screw at that position ends up
    // exactly on the part's side: side - TIGHT_SCREW_X + TIGHT_SCREW_X.
    Object& hole =
        gun.AddChild("Hole", GunPartOffset(type) + RIGHT * (side - GunBodyController::TIGHT_SCREW_X));
    Object& screw =
        AddModel(hole, "Screw", mesh, RIGHT * GunBodyController::TIGHT_SCREW_X, Surface::Glossy).GetObject();
    auto& body = screw.Add<Rigidbody>();
    body.releaseVelocity = {1.5f, 5, -1};
    body.releaseSpin = {500, 0, 300};
    return screw;
}

void BuildGunBody(Object& object) {
    object.SetLocalPosition(GUN_POSITION).SetLocalEuler(GUN_ANGLES).name = "Gun";
    auto& body = object.Add<GunBodyController>();
    // The scale is on a child, so the gun object itself keeps its own scale and pose apart from
    // it.
    Object& gun = object.AddChild("Parts").SetLocalScale(GUN_SCALE);
    // Part, screw and mount share the index i, which follows ORDER and not the item type.
    // Reordering ORDER means reordering MOUNTS with it.
    for (int i = 0; i < GunBodyController::PART_COUNT; ++i) {
        const auto type = static_cast<MergeItemType>(GunBodyController::ORDER[i]);
        body.gunParts[i] = AddGunPart(gun, type, MOUNTS[i]);
        body.gunScrews[i] = AddGunScrew(gun, type);
    }
}

} // namespace

Color GunCaseColor(GunCase gunCase) {
    return StyleOf(gunCase).shell;
}

GunCaseController& AddGunCase(Object& parent, GunCase gunCase, Vec3 position) {
    const Mesh mesh = SharedMesh(fmt::format("Gun Case {}", static_cast<int>(gunCase)),
                                 [=] { return CaseShape(StyleOf(gunCase)); });
    // The outer object carries the position and the height of the stand, so the case starts at a
    // local height of 0, as ShrinkAsItSinks needs.
    Object& object =
        AddModel(parent.AddChild("Stand", position + UP * STAND_HEIGHT), "Case", mesh).GetObject();
    object.Add<Animator>().pose = ShrinkAsItSinks;
    AddBlobShadow(object, Vec2{TRAY.x, TRAY.z} * 1.4f, UP * -STAND_HEIGHT);

    // Wider than the tray, so that no part that tumbles is lost.
    Object& floor = object.AddChild("Floor", {0, FOAM_Y - 0.5f, 0});
    floor.layer = Layers::GROUND;
    // One unit thick and centred 0.5 below the foam, so its top is level with the foam and parts
    // come to rest there.
    floor.Add<BoxCollider>(Vec3{TRAY.x + 3, 1, TRAY.z + 3});

    auto& controller = object.Add<GunCaseController>();
    // The visible lid is part of the case's mesh. This object has no model; it only repeats the
    // hinge and lean, so that the label and meter lie flat before the lining.
    Object& lid = object.AddChild("Lid", HINGE).SetLocalEuler(LID_LEAN);
    controller.labelText = AddWorldText(lid, "", 0.95f, {0, 1.65f, LINING_Z}, LID.x - 0.8f);
    controller.fillArea = AddMeter(lid, {LID.x - 0.9f, 0.55f}, {0, 0.8f, LINING_Z}, Palette::MONEY);
    controller.gunBody = BuildGunBody;
    return controller;
}
