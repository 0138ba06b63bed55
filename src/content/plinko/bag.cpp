/*
 * Builds a money bag as one object that holds eight ready-made models, a trigger, a grip, a badge
 * and a burst of sparkles, and hands them to its PlinkoBagController. A model's look comes from
 * its level alone: the level picks a Style, and the thresholds below decide which ornaments join
 * the sack. Ornaments are placed in the upright, unflattened sack's space, and BagShape flattens,
 * tips and scales the whole at the end.
 */
#include "content/plinko/bag.h"

#include <fmt/core.h>

#include "content/plinko/cabinet.h"
#include "core/layers.h"
#include "plinko/bags/plinko_bag_controller.h"

using namespace Shapes;

namespace {

constexpr Color GOLD = Palette::MONEY, RUBY = Color::Hex(0xFF3B5C), DIAMOND = Color::Hex(0x7FF3FF);

// The colours of one level. The gem is left empty below GEMS_FROM, where nothing reads it.
struct Style {
    Color cloth, cord, gem;
};

// clang-format off
constexpr Style STYLES[] = {
    {Color::Hex(0xEDB56E), Color::Hex(0x8A5A2B), {}},
    {Color::Hex(0x4FD65F), Color::WHITE, {}},
    {Color::Hex(0x35A5FF), Color::WHITE, {}},
    {Color::Hex(0xFF5148), GOLD, {}},
    {Color::Hex(0xC062FF), GOLD, DIAMOND},
    {Color::Hex(0xF2F6FF), Palette::VIDEO, RUBY},
    {Color::Hex(0x3C4266), GOLD, Palette::GOOD},
    {Color::Hex(0xFFD23F), RUBY, DIAMOND},
};
// clang-format on

// The level from which a bag has each ornament.
constexpr int BOW_FROM = 1, COINS_FROM = 2, GILT_FROM = 3, GEMS_FROM = 4, HANDLES_FROM = 5, WINGS_FROM = 6,
              CROWN_FROM = 7;

// Ornaments are placed by these too, so a change to the sack's outline here carries them along.
constexpr float NECK_Y = 0.55f, BRIM_Y = 1.05f, BRIM_RADIUS = 0.8f, BOTTOM = -1.15f;
// Bags are flattened to fit in front of the backboard.
constexpr float FLATNESS = 0.7f;

Shape Sack(const Style& style) {
    // The outline stops at the brim without returning to the axis, which leaves the mouth open.
    // The dark disc below closes it and passes for the bag's inside.
    const Shape cloth = Lathe({{0, BOTTOM},
                               {0.75f, BOTTOM},
                               {1.05f, -0.75f},
                               {1.03f, -0.2f},
                               {0.76f, 0.28f},
                               {0.48f, NECK_Y},
                               {BRIM_RADIUS, BRIM_Y}},
                              12);
    return {cloth.Graded(style.cloth.Darker(0.1f), style.cloth.Lighter(0.2f)),
            Disc(BRIM_RADIUS).At({0, BRIM_Y, 0}).Painted(style.cloth.Darker(0.55f)),
            Torus(0.53f, 0.12f, 8, 4).At({0, NECK_Y, 0}).Painted(style.cord)};
}

Shape Patch(const Style& style) {
    // The first turn tilts the patch in its own plane. The second comes after it has been moved
    // out to the cloth, and so swings it round the sack to one side.
    return Box({0.42f, 0.42f, 0.1f})
        .Turned({0, 0, 20})
        .At({0, -0.55f, 1.02f})
        .Turned({0, 50, 0})
        .Painted(style.cord);
}

Shape Bow(const Style& style) {
    // One wedge with its point at x = 0, so that its mirror image meets it there and the two make
    // a bow.
    return Prism({{0, 0}, {0.5f, -0.24f}, {0.5f, 0.2f}}, 0.16f)
        .At({0, NECK_Y, 0.72f})
        .WithMirrorX()
        .Painted(style.cord);
}

Shape Coins() {
    const Shape coin = Cylinder(0.28f, 0.1f, 7).Turned({80, 0, 0});
    return Shape{coin.At({0.36f, BRIM_Y + 0.05f, 0.1f}).WithMirrorX(), coin.At({0, BRIM_Y + 0.17f, -0.1f})}
        .Painted(GOLD);
}

Shape Gilt(const Style& style) {
    // Both bands stand 0.03 to 0.05 outside the sack's outline, or the cloth would show through
    // them.
    return Shape{Tube({{0, BRIM_Y - 0.14f, 0}, {0, BRIM_Y + 0.03f, 0}}, BRIM_RADIUS + 0.03f, 12),
                 Lathe({{0.8f, BOTTOM - 0.02f}, {1.02f, -0.86f}}, 12)}
        .Painted(style.cord);
}

Shape Gems(const Style& style) {
    // Four sides round an outline that leaves the axis and comes back to it give a stone of eight
    // faces.
    const Shape gem = Lathe({{0, -0.24f}, {0.18f, 0}, {0, 0.24f}}, 4).Faceted();
    return Shape{gem.At({0, NECK_Y, 0.84f}), gem.At({0.78f, -0.4f, 0.78f}).WithMirrorX()}.Painted(style.gem);
}

Shape Handles() {
    return Torus(0.28f, 0.08f, 7, 3).Turned({90, 0, 0}).At({0.92f, 0.3f, 0}).WithMirrorX().Painted(GOLD);
}

Shape Wings() {
    return Prism({{0.6f, 0.1f},
                  {1.12f, 0.1f},
                  {1.1f, 0.35f},
                  {1.3f, 0.5f},
                  {1.2f, 0.7f},
                  {1.36f, 1.15f},
                  {0.75f, 0.7f}},
                 0.14f)
        .WithMirrorX();
}

Shape Crown(const Style& style) {
    // One spike at the front of the brim, repeated seven times round the bag's axis.
    return Cone(0.22f, 0, 0.55f, 4)
        .At({0, BRIM_Y + 0.27f, BRIM_RADIUS - 0.1f})
        .Around(7)
        .Painted(style.cloth);
}

// `level` has to be an index into STYLES, 0 to 7. Ornaments add up with the level, except that the
// bow replaces the patch, the crown the coins, and the wings the handles. Level 7 thus has the
// sack, bow, crown, gilt, gems and wings.
Shape BagShape(int level) {
    const Style& style = STYLES[level];
    Shape bag{Sack(style), level >= BOW_FROM ? Bow(style) : Patch(style)};
    if (level >= COINS_FROM) bag.Add(level >= CROWN_FROM ? Crown(style) : Coins());
    if (level >= GILT_FROM) bag.Add(Gilt(style));
    if (level >= GEMS_FROM) bag.Add(Gems(style));
    if (level >= HANDLES_FROM) bag.Add(level >= WINGS_FROM ? Wings() : Handles());
    // Tipped forwards to show its mouth, and a little larger with every level.
    return Cabinet::Sunlit(bag.Scaled({1, 1, FLATNESS}).Turned({12, 0, 0}).Scaled(0.95f + 0.01f * level));
}

Object& AddBagModel(Object& bag, int level) {
    // The level is part of the shared name, to keep the eight meshes apart.
    const Mesh mesh = SharedMesh(fmt::format("Bag {}", level), [level] { return BagShape(level); });
    Object& model = AddModel(bag, "Model", mesh).GetObject();
    model.Add<Outline>().width = 0.09f;
    return model;
}

Text& AddBadge(Object& bag) {
    Object& badge =
        Cabinet::AddPicture(bag, Sprite::Icon("bag_badge"), Vec2{1.1f}, {0, -0.45f, 0.85f}).GetObject();
    // The badge is already turned to the player, and its child turns with it. A label with a half
    // turn of its own would face backwards.
    return AddWorldText(badge, "", 0.85f, {}, 1.25f);
}

} // namespace

void BuildBag(Object& object) {
    object.name = "Bag";
    // Bags meet only when they clearly overlap, however near the player one is dragged; a finger gets more
    // room.
    AddTrigger(object, Layers::BAG, {1.7f, 1.7f, 5}, {});
    // A child of its own, so that its larger size does not widen the trigger by which bags meet.
    AddTrigger(object.AddChild("Grip"), Layers::BAG, {2.5f, 2.7f, 1}, {}).SetTrigger(false);

    auto& bag = object.Add<PlinkoBagController>();
    // Level n's model must land at index n. They are added in order for that reason.
    for (int level = 0; level < std::ssize(STYLES); ++level)
        bag.bagObjects.push_back(AddBagModel(object, level));
    bag.levelText = AddBadge(object);
    bag.defaultColor = Palette::INK;
    bag.positiveColor = Color::Hex(0x3DFF8A);
    bag.negativeColor = Palette::BAD;
    bag.levelUpEffect = object.AddChild("Sparkles", FORWARD)
                            .Add<ParticleSystem>(std::vector<Burst>{{.sprite = Sprite::Icon("sparkle"),
                                                                     .colors = {GOLD, Color::WHITE, DIAMOND},
                                                                     .count = 18,
                                                                     .life = {0.5f, 0.9f},
                                                                     .speed = {7, 14},
                                                                     .size = {0.7f, 1.3f},
                                                                     .drag = 3,
                                                                     .spin = 200}});
}
