/*
 * Dresses the cabinet for the approach from behind: a striped roof and back, one decorated side,
 * balloons and a sea. Three shared meshes are made and added to the section, and none of them has
 * a collider. The housing and the sea are drawn unlit, so their shading is painted in; the
 * balloons are lit.
 */
#include "content/plinko/fairground.h"

#include "content/plinko/cabinet.h"
#include "engine/scene/random.h"

using namespace Cabinet;
using namespace Shapes;

namespace {

// The cabinet reaches back to the cliff at the road's end.
constexpr float CLIFF_Z = -10, DEPTH = BACK_Z - CLIFF_Z, MIDDLE_Z = (BACK_Z + CLIFF_Z) / 2;
// From -15 to 24.4, so 39.4 high with its middle at 4.7.
constexpr float HEIGHT = BOARD_TOP - BODY_BOTTOM, MIDDLE_Y = (BOARD_TOP + BODY_BOTTOM) / 2;
constexpr Color SEA = Color::Hex(0x1FB4F0);

// With the back wall, striped like a fair's tent.
Shape Roof() {
    constexpr int STRIPES = 9;
    constexpr float WIDTH = 2 * HALF_WIDTH / STRIPES;
    Shape roof;
    for (int i = 0; i < STRIPES; ++i) {
        // With nine stripes, both outer ones have the cabinet's own colour.
        const Color color = i % 2 ? Color::WHITE : BODY;
        const Shape top = Floor({WIDTH, DEPTH}).At({0, BOARD_TOP, MIDDLE_Z}).Painted(color);
        // Left unturned, a quad faces the arriving runner. The darker paint stands in for shade.
        const Shape back = Quad({WIDTH, HEIGHT}).At({0, MIDDLE_Y, CLIFF_Z}).Painted(color.Darker(0.18f));
        roof.Add(Shape{top, back}.At(RIGHT * ((i + 0.5f) * WIDTH - HALF_WIDTH)));
    }
    return roof;
}

// The view goes round by +x, so only that side is built.
Shape OnTheSide(const Shape& facingPlayer) {
    // The quarter turn takes +z to +x: what faced the player now faces outwards, and its width
    // runs along the cabinet's depth.
    return facingPlayer.Turned({0, 90, 0}).At({HALF_WIDTH, MIDDLE_Y, MIDDLE_Z});
}

Shape Side() {
    constexpr float COIN_Y = 11;
    const Shape star = Prism(StarOutline(1.3f, 0.65f), 0.2f).Painted(TRIM);
    const auto disc = [](float radius, float z, Color color) {
        return Disc(radius, 18).Turned({90, 0, 0}).At({0, COIN_Y, z}).Painted(color);
    };
    // Heights count from the side's middle, and z counts outwards from it. The layers stand 0.05
    // or more apart so that they do not flicker. The four small stars sit at 4, -1, -6 and -11.
    return OnTheSide(
        {Pane({DEPTH, HEIGHT}, {}).Painted(BODY),
         Sunburst({DEPTH - 2, HEIGHT - 2}, {0, 0, 0.05f}, BRIGHT.Lighter(0.2f), BRIGHT.Darker(0.3f)),
         disc(3, 0.1f, Palette::ORANGE), disc(2.5f, 0.15f, TRIM),
         star.Scaled(1.6f).At({0, COIN_Y, 0.2f}).Painted(Color::WHITE),
         star.At({0, 4, 0.1f}).Repeated(4, {0, -5, 0})});
}

Shape Balloon(Vec3 place, Color color) {
    const Shape skin =
        Lathe({{0, -1.35f}, {0.7f, -0.75f}, {1, 0}, {0.85f, 0.6f}, {0.5f, 0.95f}, {0, 1.08f}}, 9);
    // The string starts at the origin, where the bunch is tied, and ends 1.3 below the balloon's
    // middle. That is 0.05 inside its skin, so no gap shows.
    return {skin.At(place).Painted(color), Tube({{}, place - UP * 1.3f}, 0.04f, 3)};
}

// Tied to the roof's corners.
Shape Balloons() {
    const Shape bunch{Balloon({0.2f, 7.6f, 0}, Palette::VIDEO), Balloon({-0.7f, 5.4f, 0.9f}, TRIM),
                      Balloon({1.1f, 5.8f, -0.9f}, Palette::GOOD)};
    return bunch.At({HALF_WIDTH - 1.2f, BOARD_TOP, BACK_Z - 1.5f}).WithMirrorX();
}

Shape Sea() {
    constexpr float SIZE = 240;
    constexpr int WAVES = 60;
    // Centred a quarter of SIZE in front of the cliff, so that the sheet, half of SIZE deep,
    // begins exactly at it.
    Shape sea = Floor({SIZE, SIZE / 2}).At({0, 0, CLIFF_Z + SIZE / 4}).Painted(SEA);
    // The fixed seed gives the same waves each time. Another draw put in between would shift those
    // that come after it.
    RandomStream random{1};
    for (int i = 0; i < WAVES; ++i) {
        // Raised by 0.1 so that the foam does not flicker against the water.
        const Vec3 place{random.Float(-60, 30), 0.1f, random.Float(CLIFF_Z + 2, 35)};
        sea.Add(Disc(1, 4).Scaled({0.4f, 1, random.Float(1.5f, 3)}).At(place).Painted(SEA.Lighter(0.7f)));
    }
    return sea.At(UP * BODY_BOTTOM);
}

} // namespace

void AddFairground(Object& section) {
    AddModel(section, "Housing",
             SharedMesh("Plinko Housing",
                        [] {
                            return Shape{Roof(), Side()};
                        }),
             {}, Surface::Unlit);
    AddModel(section, "Balloons", SharedMesh("Plinko Balloons", [] { return Sunlit(Balloons()); }), {},
             Surface::Glossy);
    AddModel(section, "Sea", SharedMesh("Plinko Sea", Sea), {}, Surface::Unlit);
}
