/*
 * Lays the road as a row of equal sections, each running from its own z 0 to z 10, so one placed
 * at z 30 covers 30 to 40. AddRoad picks deck or paving for each section, then adds the threshold
 * between the halves and the line at the end. The shapes are plain functions handed to SharedMesh.
 * Deck and paving have the theme's colours painted in, so their mesh names carry the theme's name,
 * while the other two look alike in every theme.
 */
#include "content/landscape/road.h"

#include <fmt/core.h>

#include "content/kit/parts.h"
#include "content/palette.h"
#include "content/track_layout.h"

using namespace Shapes;

namespace {

// The first section starts behind z 0, so there is road at the runner's back too.
constexpr float ROAD_START = -20, SECTION_LENGTH = 10;
constexpr float KERB_WIDTH = 0.5f, KERB_HEIGHT = 0.35f;

// Two blocks a side, one lighter than the other, so that the eye can tell the speed.
Shape Kerbs(const Theme& theme) {
    // The profile starts at the road's edge and goes outwards, so a kerb takes nothing from the
    // width. It reaches down to y -1, which gives the road a visible side. One block covers z 0 to
    // 5, its lighter copy 5 to 10.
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
    constexpr int PLANKS = 8;
    // Eight planks of 1.25 fill the section exactly: the first is centred at 0.625, the last at
    // 9.375. An even count keeps the two shades alternating across the joint between sections.
    constexpr float PLANK = SECTION_LENGTH / PLANKS;
    Shape deck = Kerbs(theme);
    for (int i = 0; i < PLANKS; ++i)
        deck.Add(Floor({Track::WIDTH, PLANK})
                     .At({0, 0, (i + 0.5f) * PLANK})
                     .Painted(Palette::WOOD.Darker(i % 2 * 0.05f)));
    return deck;
}

Shape PavedSection(const Theme& theme) {
    constexpr float LENGTH = SECTION_LENGTH / 2, VERGE = 0.45f;
    // The slab is narrower by a verge on both sides, so the two lie side by side and not in one
    // plane on top of each other.
    const Shape slab = Floor({Track::WIDTH - 2 * VERGE, LENGTH}).At({0, 0, LENGTH / 2});
    const Shape verges =
        Floor({VERGE, SECTION_LENGTH}).At({Track::HALF_WIDTH - VERGE / 2, 0, LENGTH}).WithMirrorX();
    // At a sixth of the width on either side of the middle, the dashes part the road into three
    // equal lanes. They run from 1.5 to 3.5 and from 6.5 to 8.5, which leaves gaps of 3 across the
    // joints too. The small lift keeps them from flickering against the slab.
    const Shape dashes =
        Floor({0.2f, 2}).At({Track::WIDTH / 6, 0.015f, LENGTH / 2}).WithMirrorX().Repeated(2, {0, 0, LENGTH});
    return {slab.Painted(theme.road), slab.At({0, 0, LENGTH}).Painted(theme.road.Darker(0.045f)),
            verges.Painted(theme.road.Mixed(theme.kerb, 0.35f)), dashes, Kerbs(theme)};
}

// A striped sill where the deck ends, and arrows that lead up to it from under the workshop.
Shape Threshold() {
    // An odd number puts the middle stripe on x 0 and gives both ends the same colour.
    constexpr int STRIPES = 15;
    constexpr float STRIPE = Track::WIDTH / STRIPES;
    const Shape arrow =
        Prism({{0, 1}, {2, -0.2f}, {2, -1.1f}, {0, 0.1f}}, 0.04f).WithMirrorX().Turned({90, 0, 0});
    Shape threshold = arrow.At(FORWARD * -2.5f).Repeated(3, FORWARD * -2.2f);
    for (int i = 0; i < STRIPES; ++i) {
        threshold.Add(Box({STRIPE, 0.12f, 1})
                          .At(RIGHT * ((i + 0.5f) * STRIPE - Track::HALF_WIDTH))
                          .Painted(i % 2 ? Palette::INK : Palette::MONEY));
    }
    return threshold;
}

Shape ChequeredLine() {
    constexpr int COLUMNS = 10, ROWS = 3;
    constexpr float SIDE = Track::WIDTH / COLUMNS;
    Shape line;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // The rows go back from z 0, so the far edge of the line is where the road is said to
            // end.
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
    // A section is chosen as a whole by where it starts, and the last one may reach past `end` by
    // less than its length.
    for (float z = ROAD_START; z < end; z += SECTION_LENGTH) {
        AddModel(root, "Road", z < Track::SHOOTING_HALF_START ? deck : paved, {0, 0, z});
    }
    AddModel(root, "Threshold", SharedMesh("Threshold", Threshold), FORWARD * Track::SHOOTING_HALF_START);
    AddModel(root, "Finish Line", SharedMesh("Chequered Line", ChequeredLine), {0, 0, end});
}
