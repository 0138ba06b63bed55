/*
 * Assembles a conveyor from a flat belt with a repeating pattern, and hangs rail sections and two
 * end rollers from the belt's object. The belt's origin is at its near end, so the parts are
 * placed from 0 to `length` along z.
 */
#include "content/track/conveyor.h"

#include <cmath>

#include "content/kit/parts.h"
#include "content/palette.h"

using namespace Shapes;

namespace {

constexpr float USUAL_SECTION_LENGTH = 14;
constexpr float RAIL_WIDTH = 0.26f, RAIL_X = (CONVEYOR_WIDTH + RAIL_WIDTH) / 2;
constexpr float ROLLER_RADIUS = 0.42f;

Color BeltPattern(Vec2 point) {
    constexpr Color RUBBER = Color::Hex(0x4A5588), ARROW = Color::Hex(0x6C79B4);
    // Adding the distance from the centre line bends a straight band into an arrow: its middle is
    // at 0.55 in the centre and at 0.325 by the edges.
    const float along = point.y + std::abs(point.x - 0.5f) * 0.45f;
    // With its limits reversed, the step is 1 up to 0.12 from that middle and 0 from 0.15 on.
    return RUBBER.Mixed(ARROW, glm::smoothstep(0.15f, 0.12f, std::abs(along - 0.55f)));
}

Shape Section(float length, Color color) {
    const Shape rail{Box({RAIL_WIDTH, 0.8f, length}).At({RAIL_X, -0.22f, 0}).Painted(color),
                     Box({RAIL_WIDTH + 0.12f, 0.9f, 0.7f}).At({RAIL_X, -0.2f, 0}).Painted(Color::WHITE)};
    const Shape buoy = Capsule({0, -1.5f, -1.3f}, {0, -1.5f, 1.3f}, 0.95f).At({-0.9f, 0, 0});
    return {rail.WithMirrorX(), buoy.Graded(color, Color::WHITE)};
}

Shape Roller() {
    return Cylinder(ROLLER_RADIUS, CONVEYOR_WIDTH + 0.8f)
        .Turned({0, 0, 90})
        .At({0, -ROLLER_RADIUS - 0.01f, 0})
        .Painted(Palette::STEEL);
}

} // namespace

MeshRenderer& AddConveyor(Object& parent, Vec3 start, float length, Color color) {
    const Shape surface =
        Floor({CONVEYOR_WIDTH, length}).Tiled({1, length / CONVEYOR_PATTERN_LENGTH}).At({0, 0, length / 2});
    MeshRenderer& belt = AddModel(parent, "Conveyor", surface.Build(), start, Surface::Unlit);
    belt.texture = Sprite::Painted("Conveyor Belt", 32, 64, BeltPattern);

    // In sections, so that only those in view are drawn.
    const int count = std::max(ToInt(length / USUAL_SECTION_LENGTH), 1);
    // Stretched or shrunk to fill the belt exactly: a length of 28 gives two sections of 14,
    // centred at 7 and 21. The minimum of one keeps a short belt from dividing by zero.
    const float sectionLength = length / static_cast<float>(count);
    const Mesh section = Section(sectionLength, color).Build();
    for (int i = 0; i < count; ++i)
        AddModel(belt.GetObject(), "Section", section,
                 {0, 0, (static_cast<float>(i) + 0.5f) * sectionLength});
    for (const float z : {0.f, length})
        AddModel(belt.GetObject(), "Roller", SharedMesh("Conveyor Roller", Roller), {0, 0, z},
                 Surface::Glossy);
    return belt;
}
