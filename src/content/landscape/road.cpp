#include "content/landscape/road.h"

#include <fmt/core.h>

#include "content/kit/parts.h"
#include "content/palette.h"
#include "content/track_layout.h"

using namespace Shapes;

namespace {

constexpr float ROAD_START = -20, SECTION_LENGTH = 10;
constexpr float KERB_WIDTH = 0.5f, KERB_HEIGHT = 0.35f;

// Two blocks a side, one lighter than the other, so that the eye can tell the speed.
Shape Kerbs(const Theme& theme) {
    const float length = SECTION_LENGTH / 2;
    const Shape block = Prism({{0, -1},
                               {0, KERB_HEIGHT - 0.1f},
                               {0.1f, KERB_HEIGHT},
                               {KERB_WIDTH - 0.1f, KERB_HEIGHT},
                               {KERB_WIDTH, KERB_HEIGHT - 0.1f},
                               {KERB_WIDTH, -1}},
                              length)
                            .At({Track::HALF_WIDTH, 0, length / 2})
                            .WithMirrorX();
    return {block.Painted(theme.kerb), block.At({0, 0, length}).Painted(theme.kerb.Lighter(0.3f))};
}

Shape DeckSection(const Theme& theme) {
    return {Floor({Track::WIDTH, SECTION_LENGTH}).At({0, 0, SECTION_LENGTH / 2}).Painted(Palette::WOOD),
            Kerbs(theme)};
}

Shape PavedSection(const Theme& theme) {
    const float length = SECTION_LENGTH / 2;
    const Shape slab = Floor({Track::WIDTH, length}).At({0, 0, length / 2});
    const Shape dashes = Floor({0.16f, 2})
                             .At({Track::WIDTH / 6, 0.015f, length / 2})
                             .WithMirrorX()
                             .Repeated(2, {0, 0, length});
    return {slab.Painted(theme.road), slab.At({0, 0, length}).Painted(theme.road.Mixed(theme.kerb, 0.07f)),
            dashes.Painted(theme.road.Mixed(theme.kerb, 0.3f)), Kerbs(theme)};
}

Shape ChequeredLine() {
    constexpr int COLUMNS = 10, ROWS = 3;
    constexpr float SIDE = Track::WIDTH / COLUMNS;
    Shape line;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Vec3 place{(column + 0.5f) * SIDE - Track::HALF_WIDTH, 0.03f, -(row + 0.5f) * SIDE};
            line.Add(Floor({SIDE, SIDE}).At(place).Painted((row + column) % 2 ? Palette::INK : Color::WHITE));
        }
    }
    return line;
}

} // namespace

void AddRoad(Object& root, const Theme& theme, float end) {
    const Mesh deck = SharedMesh(fmt::format("Deck {}", theme.name), [&] { return DeckSection(theme); });
    const Mesh paved = SharedMesh(fmt::format("Paved {}", theme.name), [&] { return PavedSection(theme); });
    for (float z = ROAD_START; z < end; z += SECTION_LENGTH) {
        AddModel(root, "Road", z < Track::CRAFTING_ZONE_Z ? deck : paved, {0, 0, z});
    }
    AddModel(root, "Finish Line", SharedMesh("Chequered Line", ChequeredLine), {0, 0, end});
}
