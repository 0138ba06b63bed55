/*
 * Builds the scenery beside the road from a few simple solids. The public functions share a
 * signature, so a theme can list them and the landscape can call whichever it draws. Nothing is
 * kept between calls: variety comes from the stream passed in, and the same stream state gives the
 * same prop. A land tile uses one stream throughout, so an added or removed draw also changes
 * whatever is built after it. Props stand around y = 0, and details such as doors and faces are on
 * the -z side.
 */
#include "content/landscape/props.h"

#include "content/palette.h"

using namespace Shapes;

namespace Props {
namespace {

constexpr Color BARK = Color::Hex(0x9A6238), CREAM = Color::Hex(0xFFF6E3), SAND = Color::Hex(0xFFE3A1);
constexpr Color LEAF = Color::Hex(0x2FAE55), ROOF = Color::Hex(0xF0564A);

Color OneOf(RandomStream& random, std::initializer_list<uint32_t> colors) {
    // The index relies on Int leaving out its upper bound: five colours give 0 to 4. The list must
    // not be empty.
    return Color::Hex(colors.begin()[random.Int(0, static_cast<int>(colors.size()))]);
}

Color SweetColor(RandomStream& random) {
    return OneOf(random, {0xFF4F7B, 0x4FD8C8, 0xFFD23F, 0x9B6BFF, 0x57B8FF});
}

// An open cone that stands on `bottom`.
Shape Taper(float bottomRadius, float topRadius, float bottom, float top, int sides = 6) {
    // There are no caps, so an end shows as a hole unless its radius is 0 or another part covers
    // it.
    return Lathe({{bottomRadius, bottom}, {topRadius, top}}, sides);
}

Shape Shaded(const Shape& shape, Color color) {
    return shape.Graded(color.Darker(0.12f), color.Lighter(0.22f));
}

// A tower of rings in two colours by turns.
Shape Striped(float bottomRadius, float topRadius, float height, int stripes, Color color) {
    Shape tower;
    for (int i = 0; i < stripes; ++i) {
        // For a tower of 4 stripes, 4.2 high and narrowing from 1 to 0.6, ring 1 runs from 0.25 to
        // 0.5: radius 0.9 to 0.8, height 1.05 to 2.1. Neighbours share a radius, so no gap shows.
        // The casts prevent integer division.
        const float from = static_cast<float>(i) / stripes, to = static_cast<float>(i + 1) / stripes;
        tower.Add(Taper(glm::mix(bottomRadius, topRadius, from), glm::mix(bottomRadius, topRadius, to),
                        height * from, height * to)
                      .Painted(i % 2 ? CREAM : color));
    }
    return tower;
}

Shape Tree(Color leaves) {
    // The crown's underside is at 3 - 1.6 = 1.4, so it hides the trunk's open top at 2.
    return {Taper(0.4f, 0.28f, 0, 2, 5).Painted(BARK), Shaded(Sphere(1.6f, 7).At({0, 3, 0}), leaves),
            Shaded(Sphere(0.95f, 5).At({1.1f, 2.3f, -0.4f}), leaves.Lighter(0.08f))};
}

Shape Crystals(RandomStream& random, Color color) {
    Shape cluster;
    for (int i = 0; i < 3; ++i) {
        const Shape shard = Lathe({{0.4f, 0}, {0.62f, 2.6f}, {0, 3.8f}}, 5)
                                .Faceted()
                                .Graded(color.Darker(0.2f), color.Lighter(0.55f));
        // The first shard is the largest and nearly upright. The others lean 30 degrees, turned to
        // 150 and 300 degrees so that they part. Only those two draw a random size.
        cluster.Add(
            shard.Scaled(i == 0 ? 1.15f : random.Float(0.55f, 0.8f)).Turned({i == 0 ? 5 : 30, i * 150, 0}));
    }
    return cluster;
}

} // namespace

Shape GreenTree(RandomStream& random) {
    return Tree(OneOf(random, {0x2FAE55, 0x23A06A, 0x4DBF3F}));
}

Shape AutumnTree(RandomStream& random) {
    return Tree(OneOf(random, {0xF2762E, 0xE24A35, 0xF7B32B}));
}

Shape SnowyPine(RandomStream& random) {
    const Color needles = OneOf(random, {0x1F8A70, 0x2A9D8F});
    Shape pine = Taper(0.3f, 0.3f, 0, 1, 5).Painted(BARK);
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start at 0.7, 1.85 and 3, with radii 1.7, 1.28 and 0.86. Each is 1.9 high, so the
        // tip of the first, at 2.6, is hidden in the second.
        const float radius = 1.7f - 0.42f * tier, bottom = 0.7f + 1.15f * tier;
        pine.Add(Taper(radius, radius * 0.6f, bottom, bottom + 0.75f, 7).Painted(needles));
        // The snow starts at the radius where the needles end, and is left unpainted, in the
        // shape's default colour.
        pine.Add(Taper(radius * 0.6f, 0, bottom + 0.75f, bottom + 1.9f, 7));
    }
    return pine;
}

Shape Bush(RandomStream&) {
    return {Shaded(Dome(1.2f, 7), LEAF), Shaded(Dome(0.85f, 6).At({1.2f, 0, -0.3f}), LEAF.Lighter(0.12f))};
}

Shape Flower(RandomStream& random) {
    // Petal centres are 0.82 apart and petals 1 across, so they overlap. The dome of 0.42 covers
    // the hole that they leave in the middle.
    const Shape petals =
        Disc(0.5f, 6).At({0, 0, 0.7f}).Around(5).Painted(OneOf(random, {0xFFFFFF, 0xFF7FB0, 0xB78CFF}));
    const Shape head{petals, Dome(0.42f, 6).Painted(Palette::MONEY)};
    return {Taper(0.1f, 0.1f, 0, 1.8f, 4).Painted(LEAF), head.Turned({-20, 0, 0}).At({0, 1.8f, 0})};
}

Shape Toadstool(RandomStream& random) {
    // Turning is about the origin, the dome's centre, so a disc placed at its radius of 1.5 slides
    // down to 42 degrees from the top and still lies flat on it. The spots are flattened along
    // with the cap below.
    const Shape spots =
        Disc(0.26f, 5).At({0, 1.5f, 0}).Turned({42, 0, 0}).Around(5).Add(Disc(0.3f, 5).At({0, 1.51f, 0}));
    const Shape cap{Dome(1.5f, 9).Painted(OneOf(random, {0xF0443C, 0xFF7A45})), spots.Painted(CREAM)};
    return {Taper(0.6f, 0.45f, 0, 1.5f).Painted(CREAM), cap.Scaled({1, 0.75f, 1}).At({0, 1.4f, 0})};
}

Shape Cactus(RandomStream& random) {
    const auto limb = [](float radius, float height) {
        // Two slanting rings round off the top. `height` must be greater than `radius`, or the
        // profile folds back on itself.
        return Lathe(
            {{radius, 0}, {radius, height - radius}, {radius * 0.6f, height - radius * 0.25f}, {0, height}},
            6);
    };
    // A level limb out to x = 1.1, then an upright one at 0.95 that covers its end.
    const Shape arm{limb(0.32f, 1.1f).Turned({0, 0, -90}), limb(0.32f, 1.5f).At({0.95f, -0.1f, 0})};
    // The arms draw their heights separately, so they seldom match. Braces evaluate from left to
    // right, which keeps the order of the draws fixed.
    return Shaded({limb(0.52f, 4), arm.At({0, random.Float(1.2f, 2), 0}),
                   arm.Turned({0, 180, 0}).At({0, random.Float(1.2f, 2), 0})},
                  Color::Hex(0x35A860));
}

Shape PalmIsland(RandomStream& random) {
    const Vec3 crown{random.Float(-0.9f, 0.9f), 3.8f, 0.3f};
    // A turn of 90 degrees would lay the frond level; 105 makes it droop, with its tip about 0.6
    // below the crown.
    const Shape frond = Lathe({{0, 0}, {0.5f, 1}, {0, 2.3f}}, 4).Scaled({1, 1, 0.3f}).Turned({105, 0, 0});
    return {Disc(3, 9).At({0, 0.1f, 0}).Painted(Color::Hex(0xA9F0F5)),
            Dome(2.3f, 9).Scaled({1, 0.3f, 1}).Painted(SAND),
            Tube({{0, 0, 0}, {crown.x * 0.25f, 2, 0}, crown}, 0.22f, 5).Painted(BARK),
            Shaded(frond.Around(6), LEAF).At(crown)};
}

Shape Mesa(RandomStream& random) {
    const float height = random.Float(2, 4);
    const Color rock = Color::Hex(0xD9683B);
    // At a height of 3 the bands meet at 1.35 and 1.86, with equal radii at each joint. The last
    // two points share a height, which closes the top with a flat lid.
    return Shape{
        Taper(2.3f, 1.8f, 0, height * 0.45f).Painted(rock),
        Taper(1.8f, 1.65f, height * 0.45f, height * 0.62f).Painted(SAND),
        Lathe({{1.65f, height * 0.62f}, {1.5f, height}, {0, height}}, 6).Painted(rock.Lighter(0.15f))}
        .Faceted();
}

Shape IceCrystal(RandomStream& random) {
    return Crystals(random, Color::Hex(0x55BDF5));
}

Shape GlowCrystal(RandomStream& random) {
    // The colour is an argument, so it is drawn before the sizes of the shards.
    return Crystals(random, OneOf(random, {0x3FE6E0, 0xFF5FC8, 0xB98CFF}));
}

Shape Cottage(RandomStream&) {
    // The wall is at -1.2, so windows and door stand 0.02 in front of it and do not flicker.
    const Shape window = Quad({0.55f, 0.6f}).At({0.85f, 1.15f, -1.22f}).WithMirrorX().Painted(Palette::VIDEO);
    return {Box({2.8f, 1.9f, 2.4f}).At({0, 0.95f, 0}).Painted(CREAM),
            Prism({{-1.8f, 1.8f}, {1.8f, 1.8f}, {0, 3.3f}}, 2.9f).Painted(ROOF),
            Box({0.45f, 1, 0.45f}).At({0.9f, 2.9f, 0.4f}).Painted(CREAM), window,
            Quad({0.65f, 1.2f}).At({0, 0.6f, -1.22f}).Painted(BARK)};
}

Shape Lighthouse(RandomStream&) {
    // Four stripes end in cream below the lamp. The roof starts at 4.85, a little under the lamp's
    // top at 4.9, so no gap shows.
    return {Dome(1.9f, 7).Scaled({1, 0.35f, 1}).Faceted().Painted(Color::Hex(0x8F9BB3)),
            Striped(1, 0.6f, 4.2f, 4, ROOF), Taper(0.5f, 0.5f, 4.2f, 4.9f).Painted(Palette::MONEY),
            Taper(0.85f, 0, 4.85f, 5.6f).Painted(ROOF)};
}

Shape Sailboat(RandomStream& random) {
    return {Prism({{-1.7f, 0.7f}, {-1.2f, 0}, {1.1f, 0}, {2, 0.7f}}, 1.1f).Painted(SweetColor(random)),
            Prism({{-1.4f, 0.95f}, {0.2f, 0.95f}, {0.2f, 3.8f}}, 0.1f).Painted(CREAM),
            Prism({{0.4f, 0.95f}, {1.6f, 0.95f}, {0.4f, 3.1f}}, 0.1f).Painted(Palette::MONEY)};
}

Shape Buoy(RandomStream&) {
    // The top radius of 0 makes the tower a closed cone, and three stripes make it begin and end
    // in red.
    return {Disc(1.2f, 8).At({0, 0.1f, 0}).Painted(Color::Hex(0xA9F0F5)), Striped(0.75f, 0, 2, 3, ROOF)};
}

Shape Snowman(RandomStream&) {
    // The nose is turned to point along -z and starts inside the head, which hides its open base.
    // The eyes are 0.89 from the head's centre, just clear of its radius of 0.85.
    return {Dome(1.2f, 7), Sphere(0.85f, 6).At({0, 1.6f, 0}),
            Cylinder(0.5f, 0.7f, 6).At({0, 2.6f, 0}).Painted(Palette::INK),
            Taper(0.16f, 0, 0, 0.8f, 4).Turned({-90, 0, 0}).At({0, 1.7f, -0.7f}).Painted(Palette::ORANGE),
            Quad({0.16f, 0.16f}).At({0.27f, 1.98f, -0.76f}).WithMirrorX().Painted(Palette::INK)};
}

Shape GiantScrew(RandomStream& random) {
    // Each ring swells from 0.45 to 0.72 and back over 0.6, so copies join without a seam. Four
    // make 2.4, where the head begins at the same radius.
    const Shape thread = Lathe({{0.45f, 0}, {0.72f, 0.3f}, {0.45f, 0.6f}}, 6).Repeated(4, {0, 0.6f, 0});
    const Shape head = Lathe({{0.45f, 2.4f}, {1.35f, 2.9f}, {1.25f, 3.25f}, {0, 3.3f}}, 9);
    const Shape cross{Floor({1.5f, 0.3f}), Floor({0.3f, 1.5f})};
    return Shape{thread.Painted(Palette::STEEL), head.Painted(SweetColor(random)),
                 cross.At({0, 3.32f, 0}).Painted(Palette::INK)}
        .Turned({-14, 0, 8})
        .At({0, -0.2f, 0});
}

Shape GiantNut(RandomStream&) {
    // The profile ends where it began: outer wall, top, wall of the hole, bottom. That makes a
    // closed ring, and six sides make it a hexagon.
    return Lathe({{1.6f, -0.45f}, {1.6f, 0.45f}, {0.8f, 0.45f}, {0.8f, -0.45f}, {1.6f, -0.45f}}, 6)
        .Faceted()
        .Painted(Palette::STEEL)
        .Turned({-55, 0, 0})
        .At({0, 0.8f, 0});
}

Shape Lollipop(RandomStream& random) {
    const Color color = SweetColor(random);
    // The discs lie 0.03 apart, so that the smaller one shows on top as a ring pattern without
    // flickering.
    const Shape sweet{Cylinder(1.35f, 0.4f, 10).Painted(color),
                      Disc(0.95f, 10).At({0, 0.23f, 0}).Painted(CREAM),
                      Disc(0.55f, 8).At({0, 0.26f, 0}).Painted(color)};
    return {Taper(0.13f, 0.13f, 0, 2.6f, 4).Painted(CREAM), sweet.Turned({-75, 0, 0}).At({0, 3.4f, 0})};
}

Shape Gumdrop(RandomStream& random) {
    return Shaded(Lathe({{1.25f, 0}, {1.05f, 1}, {0.65f, 1.6f}, {0, 1.8f}}, 8), SweetColor(random));
}

Shape CandyCane(RandomStream&) {
    // The sixth stripe is cream, so the red hook, which starts at the same height and radius,
    // carries on the pattern.
    return {Striped(0.3f, 0.3f, 3.2f, 6, ROOF),
            Tube({{0, 3.2f, 0}, {0.2f, 3.8f, 0}, {0.75f, 4.05f, 0}, {1.3f, 3.8f, 0}, {1.5f, 3.1f, 0}}, 0.3f)
                .Painted(ROOF)};
}

Shape Doughnut(RandomStream& random) {
    // Dough and icing meet at radius 1.8 and height 0.5. The icing runs over the top and down into
    // the hole, to 0.3, and the underside stays open.
    return {Lathe({{1.6f, 0}, {1.8f, 0.5f}}, 10).Painted(Palette::WOOD),
            Lathe({{1.8f, 0.5f}, {1.55f, 1}, {0.9f, 1}, {0.55f, 0.3f}}, 10).Painted(SweetColor(random))};
}

} // namespace Props
