/*
 * Models the hats and the things to hold, and hangs one of each on a stickman, all switched off.
 * AddWardrobe pairs each name with the function that makes its shape, and AddHidden turns the
 * pairs into child objects with shared meshes. The references come back in the order of the lists,
 * hats and held items apart.
 */
#include "content/stickmen/wardrobe.h"

#include "content/kit/parts.h"
#include "content/palette.h"

using namespace Shapes;
using namespace Palette;

namespace {

constexpr Color LEATHER = Color::Hex(0xA5622F);

// Hats stand on y 0, where the head is about 0.45 in radius.

Shape TopHat() {
    // The band is a ring slightly wider than the hat at that height, so it shows outside it.
    return {Cylinder(0.68f, 0.07f).Painted(INK), Cone(0.4f, 0.48f, 0.75f).At(UP * 0.38f).Painted(INK),
            Lathe({{0.43f, 0.03f}, {0.45f, 0.24f}}).Painted(BAD)};
}

Shape HardHat() {
    return Shape{Dome(0.56f).At(UP * -0.08f), Disc(0.66f).At({0, -0.06f, 0.08f}),
                 Box({0.16f, 0.2f, 0.7f}).At(UP * 0.42f)}
        .Painted(MONEY);
}

Shape TrafficCone() {
    // The stripe follows the slope of the cone about 0.02 outside it: at a height of 0.38 the cone
    // is 0.287 in radius and the stripe 0.31.
    return {Box({1, 0.08f, 1}).Painted(ORANGE), Cone(0.42f, 0.07f, 1).At(UP * 0.5f).Painted(ORANGE),
            Lathe({{0.31f, 0.38f}, {0.22f, 0.63f}})};
}

Shape Crown() {
    // One spike is set at the front edge and repeated around the axis, 60 degrees apart.
    return {Lathe({{0.44f, 0}, {0.5f, 0.24f}}).Painted(MONEY), Dome(0.44f, 6).At(UP * 0.05f).Painted(TOKEN),
            Cone(0.17f, 0, 0.42f, 4).At({0, 0.42f, 0.42f}).Around(6).Painted(MONEY)};
}

Shape HornedHelmet() {
    const Shape horn = Cone(0.17f, 0, 0.7f, 5).Turned({0, 0, -38}).At({0.62f, 0.4f, 0});
    return {Dome(0.55f).At(UP * -0.08f).Painted(STEEL), horn.WithMirrorX(),
            Lathe({{0.58f, -0.1f}, {0.56f, 0.06f}}).Painted(LEATHER)};
}

Shape CowboyHat() {
    // The profile runs out under the brim, back in over it and up the crown, then dips from 0.5 to
    // 0.42 at the axis to dent the top.
    return {Lathe({{0, -0.04f}, {0.88f, 0.1f}, {0.88f, 0.1f}, {0.45f, 0.04f}, {0.38f, 0.5f}, {0, 0.42f}})
                .Painted(LEATHER),
            Lathe({{0.47f, 0.05f}, {0.45f, 0.18f}}).Painted(MONEY)};
}

// What is held rises along +y from the fist.

Shape Handle(float length, Color color) {
    // The lower end lies at -0.25 for any length, so the fist grips near the end. A handle of 1.2
    // reaches up to 0.95, where the mallet's head sits.
    return Cylinder(0.07f, length, 5).At(UP * (length / 2 - 0.25f)).Painted(color);
}

Shape Mallet() {
    return {Handle(1.2f, WOOD), Cylinder(0.27f, 0.75f, 7).Turned({0, 0, 90}).At(UP * 0.95f).Painted(VIDEO)};
}

Shape Club() {
    // The profile starts and ends on the axis, which closes both ends.
    return Lathe({{0, -0.3f}, {0.08f, -0.25f}, {0.09f, 0.3f}, {0.22f, 1.1f}, {0, 1.28f}}, 6).Painted(LEATHER);
}

Shape Spanner() {
    // The outline goes once round the spanner, with the notch between the jaws as part of the same
    // loop.
    const std::vector<Vec2> outline{{-0.1f, -0.3f}, {0.1f, -0.3f},  {0.1f, 0.7f},   {0.34f, 0.9f},
                                    {0.28f, 1.3f},  {0.13f, 1.3f},  {0.13f, 0.98f}, {-0.13f, 0.98f},
                                    {-0.13f, 1.3f}, {-0.28f, 1.3f}, {-0.34f, 0.9f}, {-0.1f, 0.7f}};
    return Prism(outline, 0.14f).Painted(DARK_STEEL);
}

Shape FryingPan() {
    // Each inner disc is thicker than the one around it, so it stands out by 0.02 on both faces.
    const Shape pan{Cone(0.4f, 0.48f, 0.12f, 10).Painted(INK), Cylinder(0.27f, 0.16f, 7),
                    Cylinder(0.12f, 0.2f, 6).Painted(MONEY)};
    return {Handle(0.8f, INK), pan.Turned({90, 0, 0}).At(UP * 0.95f)};
}

Shape Plunger() {
    return {Handle(1.3f, WOOD), Shape{Dome(0.33f, 7), Disc(0.33f, 7).Turned({180, 0, 0})}
                                    .Turned({180, 0, 0})
                                    .At(UP * 1.3f)
                                    .Painted(BAD)};
}

Shape Lollipop() {
    const Shape sweet{Cylinder(0.42f, 0.12f, 10).Painted(TOKEN), Cylinder(0.28f, 0.15f, 8),
                      Cylinder(0.14f, 0.18f, 6).Painted(BAD)};
    return {Handle(1, Color::WHITE), sweet.Turned({90, 0, 0}).At(UP * 1.05f)};
}

using Items = std::initializer_list<std::pair<const char*, Shape (*)()>>;

std::vector<Ref<Object>> AddHidden(Object& parent, Items items, Vec3 position, Vec3 turn) {
    std::vector<Ref<Object>> added;
    for (const auto& [name, shape] : items) {
        // The name serves the child and the shared mesh alike, so two different shapes must not
        // have the same one.
        Object& item = AddModel(parent, name, SharedMesh(name, shape), position, Surface::Glossy).GetObject();
        item.SetLocalEuler(turn).SetActive(false);
        added.push_back(item);
    }
    return added;
}

} // namespace

StickmanItems AddWardrobe(Object& hatPeg, Object& hand) {
    // The lists must stay named locals: an initializer_list does not own its elements, which live
    // as long as these variables.
    const Items hats{{"Top Hat", TopHat}, {"Hard Hat", HardHat},           {"Cone Hat", TrafficCone},
                     {"Crown", Crown},    {"Horned Helmet", HornedHelmet}, {"Cowboy Hat", CowboyHat}};
    // Unturned, a held item would point back up the forearm; the 125 degrees about x swing it
    // forwards, past the fist.
    const Items held{{"Held Mallet", Mallet}, {"Held Club", Club},       {"Held Spanner", Spanner},
                     {"Held Pan", FryingPan}, {"Held Plunger", Plunger}, {"Held Lollipop", Lollipop}};
    // Hats are pushed back, or their brims would hide the face from the camera.
    return {.hats = AddHidden(hatPeg, hats, {0, 0.4f, -0.13f}, {-18, 0, 0}),
            .holders = AddHidden(hand, held, {}, {125, 0, 25})};
}
