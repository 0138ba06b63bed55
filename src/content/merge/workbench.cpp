/*
 * Models the workbench, its wall and its belt about an origin in the surface of the bench top,
 * with the foot of it all at -ORIGIN.y. The shape functions return painted pieces, which
 * AddWorkbench joins into one shared mesh; the pegboard, chart and belt stay separate because they
 * carry images. It returns the belt's renderer, whose texture the merge zone scrolls under its
 * slots. HangTools is a call of its own, for a bench that is to have tools on its wall.
 */
#include "content/merge/workbench.h"

#include <cmath>

#include "content/kit/parts.h"
#include "content/merge/bench_layout.h"
#include "content/merge/part_sets.h"
#include "content/palette.h"
#include "engine/platform/screen.h"
#include "engine/render/animator.h"

using namespace Bench;
using namespace Shapes;

namespace {

constexpr Color TIMBER = Color::Hex(0xF0BE7C), PEGBOARD = Color::Hex(0x6FC7F5);
constexpr Color BELT = Color::Hex(0x39426E), MAT_GREEN = Color::Hex(0x1FA37C);

Shape Top() {
    constexpr int PLANKS = 8;
    constexpr float THICKNESS = 0.4f, PLANK = WIDTH / PLANKS, GAP = 0.04f;
    // The dark slab ends 0.02 below the planks, so that it shows through the gaps without
    // flickering against them.
    Shape top = Box({WIDTH, THICKNESS, DEPTH})
                    .At({0, -THICKNESS / 2 - 0.02f, MIDDLE_Z})
                    .Painted(TIMBER.Darker(0.22f));
    for (int i = 0; i < PLANKS; ++i) {
        // The factor goes 0, 2, 1 and round again, so that neighbouring planks differ in shade.
        const Color shade = TIMBER.Darker(0.035f * (i * 2 % 3));
        top.Add(Floor({PLANK - GAP, DEPTH}).At({(i + 0.5f) * PLANK - WIDTH / 2, 0, MIDDLE_Z}).Painted(shade));
    }
    return top;
}

Shape Cabinet() {
    const Shape drawer{RoundedBox({2.7f, 0.75f, 0.3f}, 0.1f).Painted(Palette::ORANGE),
                       Box({1, 0.16f, 0.2f}).At({0, 0.05f, -0.2f}).Painted(Color::WHITE)};
    // Reaches from -0.4, just inside the slab of the top, down to -ORIGIN.y.
    return {Box({WIDTH - 0.4f, ORIGIN.y - 0.4f, DEPTH - 0.4f})
                .At({0, -ORIGIN.y / 2 - 0.2f, MIDDLE_Z})
                .Painted(Palette::INDIGO),
            drawer.Repeated(3, {3, 0, 0}).At({-3, -0.92f, FRONT_Z + 0.2f})};
}

// The rails of the belt, and the hatch through which it leaves.
Shape BeltFrame() {
    constexpr float HATCH_HEIGHT = 0.75f;
    const Shape rail =
        Box({0.16f, 0.2f, DEPTH}).At({BELT_WIDTH / 2 + 0.06f, 0.1f, MIDDLE_Z}).Painted(Palette::MONEY);
    const Shape hatch{
        Box({BELT_WIDTH + 0.4f, HATCH_HEIGHT + 0.2f, 0.1f}).At({0, 0.1f, 0}).Painted(Palette::MONEY),
        Quad({BELT_WIDTH, HATCH_HEIGHT}).At({0, 0, -0.07f}).Painted(Palette::INK)};
    // The rail is mirrored while still about x = 0 and only then moved to BELT_X. The other way
    // round, its twin would land at the opposite side of the bench's middle.
    return Shape{rail.WithMirrorX(), hatch.At({0, HATCH_HEIGHT / 2, WALL_Z})}.At({BELT_X, 0, 0});
}

Shape Mat() {
    const Vec2 size = Vec2{MAT_COLUMNS, MAT_ROWS} * CELL;
    const Color line = MAT_GREEN.Lighter(0.12f);
    // MAT.y is the height of the mat's upper face, so the box fills the space from there down to
    // the bench. The lines come every half cell, with one more than there are gaps to close the
    // last, and lie 0.015 higher.
    return Shape{Box({size.x + 0.2f, MAT.y, size.y + 0.2f}).At({0, -MAT.y / 2, 0}).Painted(MAT_GREEN),
                 Floor({0.03f, size.y})
                     .Repeated(MAT_COLUMNS * 2 + 1, {CELL / 2, 0, 0})
                     .At({-size.x / 2, 0.015f, 0})
                     .Painted(line),
                 Floor({size.x, 0.03f})
                     .Repeated(MAT_ROWS * 2 + 1, {0, 0, CELL / 2})
                     .At({0, 0.015f, -size.y / 2})
                     .Painted(line)}
        .At(MAT);
}

// The tools stand along y, in the x-y plane.
Shape Screwdriver() {
    return {Capsule({0, -0.85f, 0}, {0, -0.2f, 0}, 0.19f, 8).Painted(Palette::BAD),
            Cylinder(0.2f, 0.12f).At({0, -0.25f, 0}).Painted(Color::WHITE),
            Cylinder(0.06f, 1, 6).At({0, 0.4f, 0}).Painted(Palette::STEEL),
            Box({0.18f, 0.2f, 0.05f}).At({0, 0.95f, 0}).Painted(Palette::STEEL)};
}

Shape Spanner() {
    // The right half only. The last two points lie on x = 0, where the mirrored half joins on;
    // moved off it, they would leave a slit or an overlap.
    const std::vector<Vec2> half{{0.12f, -0.9f}, {0.12f, 0.35f}, {0.34f, 0.55f}, {0.34f, 0.85f},
                                 {0.16f, 1.02f}, {0.14f, 0.66f}, {0, 0.6f},      {0, -0.98f}};
    return Prism(half, 0.12f).WithMirrorX().Painted(Palette::STEEL);
}

Shape Nut() {
    return {Cylinder(0.17f, 0.12f, 6).Faceted().Painted(Palette::STEEL),
            Disc(0.08f, 8).At({0, 0.075f, 0}).Painted(Palette::DARK_STEEL)};
}

Shape Clutter() {
    const Vec3 below = MAT + Vec3{0, 0.12f, -MAT_ROWS * CELL / 2};
    return {Screwdriver().Turned({90, -24, 0}).At(below + Vec3{0.35f, 0, -1.45f}),
            Spanner().Turned({90, 8, 0}).At(below + Vec3{-0.6f, 0, -1.75f}),
            Nut().Repeated(2, {0.42f, 0, 0.18f}).At(below + Vec3{0.4f, 0, -3.2f}),
            Nut().Repeated(2, {-0.9f, 0, 0.2f}).At(MAT + Vec3{0.5f, 0.05f, MAT_ROWS * CELL / 2 + 0.5f})};
}

Shape Hammer() {
    return {Capsule({0, -0.85f, 0}, {0, 0.6f, 0}, 0.13f).Painted(Palette::ORANGE),
            RoundedBox({0.95f, 0.5f, 0.4f}, 0.08f).At({0, 0.7f, 0}).Painted(Palette::DARK_STEEL)};
}

Shape HungTools() {
    constexpr float PITCH = 1.1f;
    const Shape set{Spanner().At({-PITCH, 0, 0}), Screwdriver().Turned({0, 0, 180}),
                    Hammer().At({PITCH, 0, 0})};
    // The set lands at x = -2.9, -1.8 and -0.7 and its mirror image at 0.7, 1.8 and 2.9, which
    // leaves the middle free.
    return set.Scaled({1, 0.9f, 1}).At({-2 * PITCH + 0.4f, 0, 0}).WithMirrorX();
}

// On a short screen they would lie under the top bar.
void ShowOnTallScreens(const Animator& animator) {
    constexpr float ROOM_NEEDED = 400;
    // Switches the renderer and not the object, since an inactive object would stop this animator
    // and the tools could not come back.
    animator.GetObject().Get<MeshRenderer>()->SetEnabled(Screen::Height() > Screen::MIN_HEIGHT + ROOM_NEEDED);
}

Shape WallFrame() {
    const float height = WALL_HEIGHT + ORIGIN.y;
    // The board's front face is 0.02 behind WALL_Z, where AddWall lays the pegboard with its holes
    // over it.
    return Shape{
        Box({WIDTH, height, 0.3f}).At({0, WALL_HEIGHT - height / 2, 0.17f}).Painted(PEGBOARD),
        RoundedBox({0.6f, height, 0.7f}, 0.15f)
            .At({WIDTH / 2, WALL_HEIGHT - height / 2, 0.1f})
            .WithMirrorX()
            .Painted(Palette::INDIGO),
        RoundedBox({WIDTH + 1.2f, 2, 0.7f}, 0.3f).At({0, WALL_HEIGHT + 0.3f, 0}).Painted(Palette::ORANGE)}
        .At({0, 0, WALL_Z});
}

Color PegHole(Vec2 point) {
    return PEGBOARD.Darker(0.4f * (1 - glm::smoothstep(0.1f, 0.16f, glm::distance(point, Vec2{0.5f}))));
}

Color BeltSlat(Vec2 point) {
    // Two slats to a tile, each with a dark groove over the first 0.1 of its 0.5.
    return BELT.Darker(std::fmod(point.y, 0.5f) < 0.1f ? 0.3f : 0);
}

void AddWall(Object& bench) {
    constexpr float HOLES_PER_UNIT = 1.5f;
    constexpr Vec2 SIZE{WIDTH, WALL_HEIGHT};
    const Mesh board = SharedMesh("pegboard", [=] { return Quad(SIZE).Tiled(SIZE * HOLES_PER_UNIT); });
    AddModel(bench, "Pegboard", board, {0, WALL_HEIGHT / 2, WALL_Z}).texture =
        Sprite::Painted("peg hole", 32, 32, PegHole);
    AddWorldText(bench, "WORKSHOP", 1.6f, {0, WALL_HEIGHT + 0.3f, WALL_Z - 0.4f}, WIDTH);
}

} // namespace

MeshRenderer& AddWorkbench(Object& parent) {
    AddModel(parent, "Bench", SharedMesh("workbench", [] {
                 return Shape{Top(), Cabinet(), BeltFrame(), Mat(), Clutter(), WallFrame()};
             }));
    AddWall(parent);
    // The 0.02 lifts the chart over the mat's lines, which lie at 0.015.
    AddWorldImage(AddFacingUp(parent, "Chart", MAT + UP * 0.02f), Sprite::Icon("merge_chart"),
                  Vec2{MAT_COLUMNS, MAT_ROWS} * CELL, {});

    // One tile per unit of depth, so that a texture offset of 1 moves the slats by 1 unit.
    // BeltScroller relies on this when it sets the offset straight from a position.
    const Mesh mesh = SharedMesh("merge belt", [] { return Floor({BELT_WIDTH, DEPTH}).Tiled({1, DEPTH}); });
    MeshRenderer& belt = AddModel(parent, "Belt", mesh, {BELT_X, BELT_TOP, MIDDLE_Z});
    belt.texture = Sprite::Painted("belt slat", 4, 64, BeltSlat);
    return belt;
}

void HangTools(Object& bench) {
    AddModel(bench, "Tools", SharedMesh("hung tools", HungTools), {0, 2.25f, WALL_Z - 0.25f})
        .GetObject()
        .Add<Animator>()
        .pose = ShowOnTallScreens;
}
