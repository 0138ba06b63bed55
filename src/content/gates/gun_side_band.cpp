/*
 * Sets up a belt with its controller, and an open box standing on a jetty for the belt to lead to.
 * AddGunSideBand makes the belt, hangs the controller on it, and hands that controller the lid
 * that AddGunBox returns. The lid is a separate object under a hinge, so it can be posed and
 * scaled without touching the box. The box's place and the lid's rest scale come from the
 * controller's own constants, which keeps the drawn pieces in step with its logic.
 */
#include "content/gates/gun_side_band.h"

#include "content/guns/gun_parts.h"
#include "content/kit/parts.h"
#include "content/palette.h"
#include "content/scenes/game_scene.h"
#include "content/track/conveyor.h"
#include "workshop/take_apart/side_band_controller.h"

using namespace Shapes;

namespace {

using Band = SideBandController;

constexpr float BAND_START_Z = -12, BELT_Y = 0.55f;
// A part's middle stops at the band's end, so the belt runs a little further.
constexpr float BAND_LENGTH = Band::BAND_END_Z + 1 - BAND_START_Z;

constexpr Vec3 BOX_SIZE{3, 2.8f, 3.6f};
// Divided by the rest scale, so that the lid is exactly as long as the box once AddGunBox has
// scaled it.
constexpr float BOX_TOP = 1.2f, LID_LENGTH = BOX_SIZE.z / Band::LID_REST_SCALE.z;
// The lid is hinged at the far side, and stands open towards the band.
constexpr Vec3 LID_AJAR{-72, 180, 0};

// The origin is the middle of the box's top, and the body hangs below it. The body is a solid
// block: the dark floor, 0.03 above the top, is what makes it look open.
Shape BoxShape() {
    const Vec3 middle{0, -BOX_SIZE.y / 2, 0};
    const Shape rim{Box({0.34f, 0.4f, BOX_SIZE.z + 0.1f}).At({BOX_SIZE.x / 2 - 0.1f, 0, 0}).WithMirrorX(),
                    Box({BOX_SIZE.x, 0.38f, 0.34f}).At({0, 0, BOX_SIZE.z / 2 - 0.1f}).Around(2)};
    const Shape straps = Box({0.36f, BOX_SIZE.y, BOX_SIZE.z + 0.08f}).At(middle + Vec3{0.9f, -0.02f, 0});
    const Shape latch = RoundedBox({0.7f, 0.8f, 0.24f}, 0.08f).At({0, -0.4f, -BOX_SIZE.z / 2 - 0.06f});
    return {RoundedBox(BOX_SIZE, 0.15f).At(middle).Graded(Palette::ORANGE.Darker(0.25f), Palette::ORANGE),
            Floor({BOX_SIZE.x - 0.2f, BOX_SIZE.z - 0.2f}).At({0, 0.03f, 0}).Painted(Palette::INK),
            rim.Painted(Palette::MONEY), straps.WithMirrorX().Painted(Palette::DARK_STEEL),
            latch.Painted(Palette::STEEL)};
}

// Planks on piles, which carry the box and the end of the band. In the box's space.
Shape Jetty() {
    constexpr int PLANKS = 7;
    constexpr float WIDTH = 4.4f, PLANK = 1.5f, PILE_HEIGHT = 6.4f, FRONT_Z = -7.6f, TOP = -2.1f;
    Shape jetty;
    for (int i = 0; i < PLANKS; ++i) {
        jetty.Add(Box({WIDTH, 0.35f, PLANK - 0.08f})
                      .At({0, TOP - 0.18f, FRONT_Z + PLANK * (i + 0.5f)})
                      .Painted(Palette::WOOD.Darker(i % 2 * 0.07f)));
    }
    // The piles stand 1 above the planks: 7.4 tall about y = -4.8, they end at -1.1, and the
    // planks at -2.1.
    const Shape pile =
        Cylinder(0.3f, PILE_HEIGHT + 1, 6).At({-WIDTH / 2, TOP + 0.5f - PILE_HEIGHT / 2, FRONT_Z + 0.3f});
    return jetty.Add(
        pile.Repeated(3, FORWARD * (PLANK * PLANKS / 2 - 0.3f)).Painted(Palette::WOOD.Darker(0.3f)));
}

// Runs from z = 0 to LID_LENGTH, not about its middle, so that it swings and scales from the
// hinge's line.
Shape LidShape() {
    const Shape lid{RoundedBox({BOX_SIZE.x + 0.15f, 0.45f, LID_LENGTH}, 0.15f).Painted(Palette::MONEY),
                    Box({BOX_SIZE.x - 0.45f, 0.49f, LID_LENGTH - 0.5f}).Painted(Palette::ORANGE)};
    return lid.At({0, 0.2f, LID_LENGTH / 2});
}

// Returns the lid.
Object& AddGunBox(Object& root) {
    Object& box =
        AddModel(root, "Gun Box", SharedMesh("Gun Box", BoxShape), {Band::BAND_X, BOX_TOP, Band::BOX_Z})
            .GetObject();
    AddModel(box, "Jetty", SharedMesh("Gun Box Jetty", Jetty));
    Object& hinge = box.AddChild("Hinge", {0, 0.1f, BOX_SIZE.z / 2}).SetLocalEuler(LID_AJAR);
    Object& lid = AddModel(hinge, "Lid", SharedMesh("Gun Box Lid", LidShape)).GetObject();

    const Sprite emblem = Sprite::OfModel("Gun Box Emblem", [] { return WholeGunMesh(2); },
                                          {.turn = {0, -90, 0}, .pixels = 128, .outlineColor = Color::WHITE});
    // The emblem lies just under the lid, on the face that shows while it stands open. Its height
    // is divided by the lid's z scale, which multiplies it back to 2.3.
    AddWorldImage(lid, emblem, {2.3f, 2.3f / Band::LID_REST_SCALE.z}, {0, -0.06f, LID_LENGTH / 2})
        .GetObject()
        .SetLocalEuler({-90, 180, 0});
    return lid.SetLocalScale(Band::LID_REST_SCALE);
}

} // namespace

void AddGunSideBand(GameScene& scene) {
    Object& belt = AddConveyor(scene.root, {Band::BAND_X, BELT_Y, BAND_START_Z}, BAND_LENGTH, Palette::ORANGE)
                       .GetObject();
    auto& band = belt.Add<SideBandController>();
    // Turns a speed in units of distance into pattern lengths, so the drawn belt keeps pace with
    // what rides on it.
    band.bandSpeed = Band::RIDE_SPEED / CONVEYOR_PATTERN_LENGTH;
    band.gunBoxCover = AddGunBox(scene.root);
    scene.controller.screwPartSideBand = belt;
}
