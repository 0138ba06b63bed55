/*
 * Builds the upgrade box: the walled showcase with its weapon, shutter and meter, and a pipe on
 * each side that leads from a mouth down into it. Looks and physics are separate, since the meshes
 * only draw while walls and mouth colliders are added as objects of their own. Both are laid out
 * from the same constants and waypoints, so a change to these moves the drawn pipe and the coins'
 * path together. Most parts are described for the +x side and mirrored for the other.
 */
#include "content/plinko/upgrade_box.h"

#include "content/guns/gun_parts.h"
#include "content/plinko/cabinet.h"
#include "core/tags.h"
#include "engine/physics/physics_2d.h"

using namespace Cabinet;
using namespace Shapes;

namespace {

constexpr Color PIPE_COLOR = Color::Hex(0x22E0C8);
constexpr float PIPE_RADIUS = 0.42f, MOUTH_RADIUS = 0.7f, PIPE_X = 9.35f, OUTLET_Y = 3.9f;
// On the +x side. The mouth looks up and inwards, straight away from the first of them.
constexpr Vec3 WAYPOINTS[] = {{PIPE_X, PIPE_MOUTH.y - (PIPE_X - PIPE_MOUTH.x), 0},
                              {PIPE_X, OUTLET_Y, 0},
                              {UPGRADE_BOX_HALF_WIDTH - 0.4f, OUTLET_Y, 0}};
// The first waypoint lies as far below the mouth as it lies outwards from it, which makes the
// slope between them 45 degrees. The tilt has to match that, or the horn would no longer point
// along the path.
constexpr float MOUTH_TILT = 45;

// The walls' middle lines lie half a thickness outside the box, so that their inner faces fall
// exactly on its bounds. The floor's line is at -0.3, for example, and its upper face at 0.
constexpr float WALL = 0.6f, WALL_X = UPGRADE_BOX_HALF_WIDTH + WALL / 2;
constexpr float FLOOR_Y = -WALL / 2, CEILING_Y = UPGRADE_BOX_TOP + WALL / 2;
constexpr Vec2 INSIDE{2 * UPGRADE_BOX_HALF_WIDTH, UPGRADE_BOX_TOP};
constexpr float METER_Y = 5.45f;

Shape Collar() {
    return Cylinder(PIPE_RADIUS + 0.12f, 0.4f, 10);
}

// The mouth is modelled upright at the origin, with its opening at the top and the horn's tail
// reaching 3 down. It is then tilted and moved to its place, where the tail runs towards the first
// waypoint.
Shape PipeFittings() {
    const Shape horn =
        Lathe({{PIPE_RADIUS + 0.1f, -3}, {PIPE_RADIUS + 0.1f, -1}, {MOUTH_RADIUS, -0.35f}}, 10);
    const Shape lip = Cylinder(MOUTH_RADIUS + 0.12f, 0.4f, 12).At({0, -0.2f, 0});
    const Shape hole = Disc(MOUTH_RADIUS - 0.1f).At({0, 0.02f, 0}).Painted(Palette::INK);
    const Shape mouth{horn.Painted(PIPE_COLOR), lip.Painted(PIPE_COLOR.Lighter(0.4f)), hole};
    const Shape elbow = Sphere(PIPE_RADIUS + 0.22f);
    // Elbows cover the bends. Three collars sit on the upright pipe at heights 6.7, 9.5 and 12.3,
    // and a larger one lies on its side where the pipe goes through the wall.
    const Shape joints{elbow.At(WAYPOINTS[0]), elbow.At(WAYPOINTS[1]),
                       Collar().At({PIPE_X, OUTLET_Y + 2.8f, 0}).Repeated(3, {0, 2.8f, 0}),
                       Collar().Scaled({1.15f, 2.4f, 1.15f}).Turned({0, 0, 90}).At({WALL_X, OUTLET_Y, 0})};
    return Shape{mouth.Turned({0, 0, MOUTH_TILT}).At(PIPE_MOUTH), joints.Painted(PIPE_COLOR)}.WithMirrorX();
}

Shape Frame() {
    const Shape rail = Beam({-WALL_X, FLOOR_Y}, {WALL_X, FLOOR_Y}, WALL);
    const Shape post = Beam({WALL_X, FLOOR_Y}, {WALL_X, CEILING_Y}, WALL);
    return Sunlit({Shape{rail.Repeated(2, {0, CEILING_Y - FLOOR_Y, 0}), post.WithMirrorX()}.Painted(TRIM),
                   PipeFittings()});
}

// The glass ends in the middle of the wall, while the last waypoint lies 0.4 inside the box, so
// the path goes on beyond the end of the pipe. The stretch above the first waypoint is left to the
// horn.
Shape GlassPipes() {
    return Shape{Tube({WAYPOINTS[0], WAYPOINTS[1]}, PIPE_RADIUS, 8),
                 Tube({WAYPOINTS[1], {WALL_X, OUTLET_Y, 0}}, PIPE_RADIUS, 8)}
        .WithMirrorX();
}

// The pipes' far sides are dark, so that the coins in them stand out.
Shape Back() {
    // The second shape is the glass pipes again, flattened to a tenth of their depth and set
    // slightly back, so that it stays behind the see-through ones.
    return {Sunburst(INSIDE, {0, INSIDE.y / 2, BACK_Z}, Palette::VIDEO.Lighter(0.4f), Color::Hex(0x1B3FA8)),
            GlassPipes().Scaled({1, 1, 0.1f}).At({0, 0, -0.1f}).Painted(PIPE_COLOR.Mixed(DEEP, 0.8f))};
}

Shape Glass() {
    return {GlassPipes().Painted(PIPE_COLOR.Lighter(0.7f).WithAlpha(0.3f)),
            Glints(INSIDE, {0, INSIDE.y / 2, 0.05f})};
}

// Each slat is centred half its height up, so the eight stack from 0 to the top of the box without
// gaps. Each has the whole gradient to itself, which makes the joints between them show.
Shape Shutter() {
    constexpr int SLATS = 8;
    const float height = INSIDE.y / SLATS;
    return Pane({INSIDE.x, height}, {0, height / 2, 0.2f})
        .Graded(Palette::VIDEO.Darker(0.25f), Palette::VIDEO)
        .Repeated(SLATS, {0, height, 0});
}

// `side` is the sign of its x.
Object& AddPipeMouth(Object& box, float side) {
    Object& mouth = box.AddChild("Pipe Mouth", PIPE_MOUTH * Vec3{side, 1, 1});
    // The sign turns both mouths inwards. Both also carry the same tag, so the tag alone does not
    // tell left from right.
    mouth.SetLocalEuler({0, 0, side * MOUTH_TILT}).tag = Tags::PIPE_COLLIDER;
    // It takes in the whole horn, so that no coin can lie between that and the wall.
    mouth.Add<BoxCollider2D>(Vec2{2 * MOUTH_RADIUS, 2.4f}).center = {0, -1.3f};
    return mouth;
}

// The order is the order of travel: below the mouth, down at the outlet's height, then inside the
// box.
std::vector<Ref<Object>> AddWaypoints(Object& box, float side) {
    std::vector<Ref<Object>> waypoints;
    for (const Vec3& point : WAYPOINTS)
        waypoints.push_back(box.AddChild("Waypoint", point * Vec3{side, 1, 1}));
    return waypoints;
}

Object& AddWeapon(Object& box) {
    Object& weapon =
        AddModel(box, "Weapon", WholeGunMesh(GUN_PART_LEVELS - 1), {0.4f, 2.8f, -0.5f}, Surface::Glossy)
            .GetObject();
    return weapon.SetLocalEuler({-8, -90, 0}).SetLocalScale(UpgradeBoxController::WEAPON_SCALE);
}

// The bar hangs from the figure, and so is hidden with it.
void AddMeter(UpgradeBoxController& controller) {
    constexpr Vec2 BAR{6, 0.9f};
    Object& box = controller.GetObject();
    controller.upgradeBoxNextWeaponText = AddLabel(box, "NEXT WEAPON", 0.8f, {3.2f, METER_Y, 0}, 5.6f);
    Text& figure = AddLabel(box, "", 0.75f, {-3, METER_Y, 0}, BAR.x);
    controller.upgradeBoxPercentageText = figure;

    // The dark pill has the lower sorting order of the two, so the fill is drawn over it. The fill
    // is 0.16 smaller each way, 5.84 by 0.74, which leaves a dark rim of 0.08 all round.
    const Sprite pill = Sprite::Circle().Sliced(0.49f, BAR.y * 0.4f);
    AddWorldImage(figure.GetObject(), pill, BAR, {}, Palette::INK).sortingOrder = -2;
    controller.meterFill = AddWorldImage(figure.GetObject(), pill, BAR - 0.16f, {}, Palette::GOOD);
    controller.meterFill->sortingOrder = -1;
}

} // namespace

UpgradeBoxController& AddUpgradeBox(Object& section) {
    Object& box = section.AddChild("Upgrade Box");
    AddModel(box, "Back", SharedMesh("Upgrade Box Back", Back), {}, Surface::Unlit);
    AddModel(box, "Frame", SharedMesh("Upgrade Box Frame", Frame));
    AddGlass(box, SharedMesh("Upgrade Box Glass", Glass));
    AddWallPair(box, {WALL_X, FLOOR_Y}, {WALL_X, CEILING_Y}, WALL);
    for (const float y : {FLOOR_Y, CEILING_Y}) AddWall(box, {-WALL_X, y}, {WALL_X, y}, WALL);

    auto& controller = box.Add<UpgradeBoxController>();
    controller.leftPipeCollider = AddPipeMouth(box, -1);
    controller.leftPipePositions = AddWaypoints(box, -1);
    // Only the left mouth is kept in the controller, whereas waypoints are kept for both sides.
    AddPipeMouth(box, 1);
    controller.rightPipePositions = AddWaypoints(box, 1);
    // This is the object that AddPlinko passes on to the bag slots, so whatever moves the shutter
    // moves what hangs from it too.
    controller.upgradeBoxInside =
        AddModel(box, "Shutter", SharedMesh("Upgrade Box Shutter", Shutter), {}, Surface::Unlit).GetObject();
    controller.upgradeBoxWeapon = AddWeapon(box);
    AddMeter(controller);
    return controller;
}
