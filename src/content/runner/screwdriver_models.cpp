/*
 * Turns one table of designs into the screwdrivers of the game, by stage, in two forms.
 * BuildModels makes separate meshes for the handle, the housing and the bit, because these move
 * apart from each other in play; ScrewdriverCatalogue joins the same shapes into one posed
 * portrait. Both walk DESIGNS in order, so an index means the same stage in either list, and a
 * change to a shape reaches the ride and the portrait alike.
 */
#include "content/runner/screwdriver_models.h"

#include "content/palette.h"
#include "content/runner/catalogue_item.h"
#include "content/track/screws.h"

namespace {

using namespace Shapes;

// What a machine carries on its housing. A design has a sum of them.
enum Fittings { NONE = 0, GEARS = 1, TANKS = 2, EXHAUSTS = 4, LAMPS = 8, FINS = 16, CROWN = 32 };

// Columns run across the road and rows along it. Colours are written 0xRRGGBB, and fittings holds
// Fittings values joined with |.
struct Design {
    const char* name;
    int columns, rows;
    uint32_t mainColor, trimColor, bitColor;
    int fittings;
};

// The place in this table is the stage, so inserting or moving a row shifts the models, the
// portraits and the runner's steering limits together. The last row has 3 * 5 = 15 bits.
constexpr Design DESIGNS[] = {
    {"PlainDriver", 1, 1, 0xFF3B4E, 0xFFD43B, 0xDDE6F0, NONE},
    {"TwinDriver", 2, 1, 0x1FC96B, 0xFFFFFF, 0xDDE6F0, NONE},
    {"TridentDriver", 3, 1, 0x2D8CFF, 0xFFD43B, 0xDDE6F0, LAMPS},
    {"QuadDriver", 2, 2, 0xFF7A1F, 0x39425E, 0xDDE6F0, GEARS},
    {"PowerDriver", 3, 2, 0x9B5BFF, 0x5CF2D6, 0xDDE6F0, GEARS | LAMPS},
    {"TurboDriver", 2, 4, 0xF0303F, 0xFFFFFF, 0xFFD45C, EXHAUSTS | FINS},
    {"HydroDriver", 3, 3, 0x12BFD6, 0xFF8A2B, 0xFFD45C, TANKS | LAMPS},
    {"PlasmaDriver", 3, 4, 0x363C66, 0xFF4FC3, 0x7DF3FF, TANKS | FINS | LAMPS},
    {"RoyalDriver", 3, 5, 0xFFC21F, 0x8A3BFF, 0xFFFFFF, CROWN | GEARS | EXHAUSTS | FINS | LAMPS},
};

// A stroke takes the tips just down to the screws' heads.
constexpr float TIP_Y = -1;
// The deck is the top face of the housing, at -0.02 + 0.42 / 2 = 0.19, and the fittings are placed
// from it.
constexpr float HOUSING_Y = -0.02f, HOUSING_HEIGHT = 0.42f, DECK_Y = HOUSING_Y + HOUSING_HEIGHT / 2;
constexpr float CAP_Y = 1.75f;
// More columns than this would reach across to the other hand.
constexpr int CENTRED_COLUMNS = 2;

bool IsMachine(const Design& design) {
    return design.columns * design.rows > 1;
}

// Counts a full spacing for each screw, so the patch reaches half a spacing beyond the outermost
// bits. The runner's aim mark and steering limits are worked out from it.
Vec2 PatchSize(const Design& design) {
    return Vec2{design.columns, design.rows} * SCREW_SPACING;
}

std::vector<Vec3> BitPlaces(const Design& design) {
    // Centres the grid on the origin. With two columns the first stands at (1 - 2) / 2 = -0.5
    // spacings and the second at 0.5; with three they stand at -1, 0 and 1.
    const Vec2 corner = (SCREW_SPACING - PatchSize(design)) / 2.f;
    std::vector<Vec3> places;
    for (int row = 0; row < design.rows; ++row) {
        for (int column = 0; column < design.columns; ++column) {
            const Vec2 place = corner + Vec2{column, row} * SCREW_SPACING;
            places.push_back({place.x, 0, place.y});
        }
    }
    return places;
}

// Faceted, so that it glints as it turns.
Shape Bit(const Design& design) {
    const Color color = Color::Hex(design.bitColor);
    // The tip ends at TIP_Y + 0.42 and the shank starts at TIP_Y + 0.38, so they overlap by 0.04
    // and show no gap. The shank ends at the housing's middle height, which hides its upper end in
    // a machine.
    return {Lathe({{0.03f, TIP_Y}, {0.16f, TIP_Y + 0.26f}, {0.09f, TIP_Y + 0.42f}}, 4)
                .Faceted()
                .Painted(Palette::DARK_STEEL),
            Lathe({{0.1f, TIP_Y + 0.38f}, {0.1f, HOUSING_Y}}, 6).Painted(color)};
}

Shape Handle(const Design& design) {
    const Color main = Color::Hex(design.mainColor), trim = Color::Hex(design.trimColor);
    const Shape grip = Lathe(
        {{0.12f, 0.08f}, {0.36f, 0.14f}, {0.36f, 0.24f}, {0.24f, 0.34f}, {0.31f, 0.6f}, {0.31f, CAP_Y}});
    // The ribs and the six-sided cap show the twist.
    const Shape rib = Box({0.7f, 0.85f, 0.12f}).At(UP * (CAP_Y - 0.5f));
    const Shape cap{Cone(0.36f, 0.33f, 0.2f, 6).Faceted().At(UP * CAP_Y).Painted(trim),
                    Disc(0.18f, 6).At(UP * (CAP_Y + 0.115f)).Painted(main)};
    // Two crossed ribs make four ridges. Each is 0.7 wide against a grip 0.62 across, so it stands
    // out by 0.04 on either side; a grip radius of 0.35 or more would swallow them.
    Shape handle{grip.Painted(main), Shape{rib, rib.Turned({0, 90, 0})}.Painted(main.Darker(0.35f)), cap};
    if (design.fittings & CROWN) {
        handle.Add(Lathe({{0.1f, 0}, {0, 0.4f}}, 4).At({0.24f, CAP_Y + 0.1f, 0}).Around(5).Painted(trim));
    }
    return handle;
}

Shape Gear(float radius) {
    return Prism(StarOutline(radius, radius * 0.68f, 7), 0.14f).Turned({90, 0, 0});
}

// Those on the right half of the housing, whose top corner is at `corner`.
Shape FittingsOfHalf(const Design& design, Vec3 corner) {
    // Each flag is tested by itself, so a design may have several fittings or none, which gives an
    // empty shape. Most places are measured from the corner and so follow the housing's size, but
    // the exhausts keep a fixed 0.34 from the middle.
    const Color trim = Color::Hex(design.trimColor);
    Shape shape;
    if (design.fittings & LAMPS) {
        shape.Add(
            Dome(0.15f, 6).At({corner.x - 0.22f, DECK_Y, 0.22f - corner.z}).Painted(trim.Lighter(0.35f)));
    }
    if (design.fittings & GEARS) {
        // Raised by 0.07, half the gear's thickness of 0.14, so that it rests on the deck.
        shape.Add(Gear(0.3f).At({corner.x - 0.3f, DECK_Y + 0.07f, corner.z - 0.34f}).Painted(Palette::STEEL));
    }
    if (design.fittings & TANKS) {
        // With a radius of 0.24 and its axis 0.12 above the deck, the tank is sunk 0.12 into the
        // housing and doesn't seem to float.
        const Vec3 front{corner.x - 0.26f, DECK_Y + 0.12f, corner.z - 0.3f};
        shape.Add(Capsule({front.x, front.y, 0.75f - corner.z}, front, 0.24f).Painted(trim));
    }
    if (design.fittings & EXHAUSTS) {
        const Shape pipe{Lathe({{0.12f, 0}, {0.17f, 0.6f}}, 6).Painted(Palette::STEEL),
                         Disc(0.17f, 6).At(UP * 0.6f).Painted(Palette::INK)};
        shape.Add(pipe.Turned({-35, 0, 0}).At({0.34f, DECK_Y - 0.08f, 0.62f - corner.z}));
    }
    if (design.fittings & FINS) {
        const Shape fin = Prism({{-0.55f, 0}, {0.45f, 0}, {-0.7f, 0.6f}}, 0.1f).Turned({0, -90, 0});
        shape.Add(fin.At({corner.x - 0.08f, DECK_Y - 0.02f, 0.3f}).Painted(trim));
    }
    return shape;
}

Shape Housing(const Design& design) {
    // A single bit gets just a collar, and its fittings are not looked at.
    if (!IsMachine(design))
        return Cone(0.13f, 0.19f, 0.3f).At(UP * -0.03f).Painted(Color::Hex(design.trimColor));
    // A little less than the patch. The trim band below is 0.08 larger than this, so it ends 0.02
    // wider than the patch in x and 0.06 shorter in z.
    const Vec2 size = PatchSize(design) - Vec2{0.06f, 0.14f};
    const Color main = Color::Hex(design.mainColor);
    return {RoundedBox({size.x, HOUSING_HEIGHT, size.y}, 0.13f)
                .At(UP * HOUSING_Y)
                .Graded(main.Darker(0.2f), main),
            RoundedBox({size.x + 0.08f, 0.14f, size.y + 0.08f}, 0.06f)
                .At(UP * (HOUSING_Y - 0.1f))
                .Painted(Color::Hex(design.trimColor)),
            FittingsOfHalf(design, {size.x / 2, DECK_Y, size.y / 2}).WithMirrorX()};
}

Shape Whole(const Design& design) {
    Shape whole{Handle(design), Housing(design)};
    for (const Vec3& place : BitPlaces(design)) whole.Add(Bit(design).At(place));
    return whole;
}

std::vector<ScrewdriverModel> BuildModels() {
    std::vector<ScrewdriverModel> models;
    for (const Design& design : DESIGNS) {
        // Three columns at -1, 0 and 1 spacings move to -0.5, 0.5 and 1.5, so the innermost is no
        // nearer to the other hand than with two columns. The value is for the right hand; the
        // runner flips its sign for the left.
        models.push_back({.outwards = design.columns > CENTRED_COLUMNS ? SCREW_SPACING.x / 2 : 0,
                          .size = PatchSize(design),
                          .handle = Handle(design).Build(),
                          .housing = Housing(design).Build(),
                          .bit = Bit(design).Build(),
                          .bitPlaces = BitPlaces(design)});
    }
    return models;
}

} // namespace

const std::vector<ScrewdriverModel>& ScrewdriverModels() {
    // Built at the first call and kept until the program ends, so references to the models stay
    // valid.
    static const std::vector<ScrewdriverModel> models = BuildModels();
    return models;
}

std::vector<ItemVariable> ScrewdriverCatalogue() {
    std::vector<ItemVariable> items;
    for (const Design& design : DESIGNS) {
        // Capturing by reference is sound even if the pose is built later, since DESIGNS outlives
        // every call.
        const auto posed = [&design] { return Whole(design).Turned({0, 28, 0}).Turned({-20, 0, 0}); };
        // Reached by experience, and shown in colour before that.
        items.push_back(CatalogueItem(design.name, posed, {0, 0, -18}, false));
    }
    return items;
}
