/*
 * Builds the way into the plinko part: a short stretch of road with arrows, a striped arch with
 * its banner, and the conveyor beside the track. The road and the band are separate roots with
 * distant origins, so positions known in track coordinates have the origin subtracted before they
 * are given to children. The band is made of two belts whose joint is chosen so that it still fits
 * after the tutorial's shift.
 */
#include "content/plinko/approach.h"

#include "content/plinko/cabinet.h"
#include "content/track/conveyor.h"
#include "content/track_layout.h"
#include "plinko/plinko_side_band_controller.h"

using namespace Shapes;

namespace {

// Both origins lie far from what they carry; the tutorial moves them back together with the cabinet.
constexpr Vec3 ROAD_ORIGIN{0, -0.01f, 142}, BAND_ORIGIN{-4.2f, -0.01f, 151};

constexpr float STRETCH_LENGTH = 11;
constexpr float ARCH_Z = 1, BANNER_Y = 9.2f;

constexpr float BAND_END_Z = 420, BELT_HEIGHT = 0.25f, BELT_SPEED = 20;
// How far the tutorial's entrance lies before the usual one.
constexpr float TUTORIAL_SHIFT = Track::ENTRANCE_Z - Track::TUTORIAL_ENTRANCE_Z;

// For the stretch of band that the tutorial shifts back over the gun parts' own.
class HiddenInScrewHalf : public Component {
    // The belt carrying this starts at SHOOTING_HALF_START. Unshifted it passes the test and
    // stays; moved back by the tutorial it falls below and is hidden. The one unit of slack
    // absorbs rounding. The check is made once, so the shift must come before OnStart.
    void OnStart() override {
        GetObject().SetActive(GetObject().Position().z > Track::SHOOTING_HALF_START - 1);
    }
};

Shape Stretch() {
    const Vec3 middle{0, 0, STRETCH_LENGTH / 2};
    // Half a unit down for a box one unit thick, which puts the deck's surface at y 0.
    const Shape deck = Box({Track::WIDTH, 1, STRETCH_LENGTH}).At(middle - UP / 2.f);
    const Shape kerb = RoundedBox({0.5f, 1.35f, STRETCH_LENGTH}, 0.12f)
                           .At(middle + Vec3{Track::HALF_WIDTH + 0.25f, -0.32f, 0});
    // Flat chevrons centred at z 2.4, 5.4 and 8.4, all within the stretch of 11.
    const Shape arrows =
        Prism({{0, 1.8f}, {2.6f, 0}, {2.6f, -1.1f}, {0, 0.7f}, {-2.6f, -1.1f}, {-2.6f, 0}}, 0.06f)
            .Turned({90, 0, 0})
            .At({0, 0, 2.4f})
            .Repeated(3, {0, 0, 3});
    return {deck.Painted(Cabinet::BRIGHT), kerb.WithMirrorX().Painted(Cabinet::BODY),
            arrows.Painted(Cabinet::TRIM)};
}

Shape Arch() {
    constexpr int BANDS = 8;
    constexpr float BAND_HEIGHT = BANNER_Y / BANDS;
    Shape post{Sphere(0.6f).At({0, BANNER_Y + 1.3f, 0}).Painted(Cabinet::TRIM)};
    // Eight bands of 1.15 make up the 9.2 to the banner's middle, alternating from the cabinet's
    // colour at the foot.
    for (int i = 0; i < BANDS; ++i) {
        post.Add(Tube({UP * (i * BAND_HEIGHT), UP * ((i + 1) * BAND_HEIGHT)}, 0.36f, 8)
                     .Painted(i % 2 ? Color::WHITE : Cabinet::BODY));
    }
    // The dark panel is 0.1 deeper than its frame, so it shows 0.05 proud on both sides; the text
    // at z -0.55 is 0.05 before it.
    const Shape banner{RoundedBox({Track::WIDTH + 1.6f, 2, 0.9f}, 0.3f).Painted(Cabinet::BODY),
                       Box({Track::WIDTH + 0.7f, 1.35f, 1}).Painted(Cabinet::DEEP)};
    return {post.At({Track::HALF_WIDTH + 0.3f, 0, 0}).WithMirrorX(), banner.At({0, BANNER_Y, 0})};
}

// Takes both ends in track coordinates; subtracting BAND_ORIGIN makes them local to the band,
// whose child the belt is.
MeshRenderer& AddBelt(Object& band, float fromZ, float toZ) {
    return AddConveyor(band, Vec3{Track::BAND_X, BELT_HEIGHT, fromZ} - BAND_ORIGIN, toZ - fromZ,
                       Cabinet::BODY);
}

} // namespace

Object& AddPlinkoRoad(Object& root) {
    Object& road = root.AddChild("Plinko Road", ROAD_ORIGIN);
    const Vec3 entrance{0, 0, Track::ENTRANCE_Z - ROAD_ORIGIN.z};
    AddModel(road, "Stretch", SharedMesh("Plinko Stretch", Stretch), entrance);
    Object& arch =
        AddModel(road, "Arch", SharedMesh("Plinko Arch", Arch), entrance + FORWARD * ARCH_Z, Surface::Glossy)
            .GetObject();
    AddWorldText(arch, "<sprite index=4> BONUS TIME <sprite index=4>", 1.15f, {0, BANNER_Y, -0.55f},
                 Track::WIDTH);
    return road;
}

Object& AddPlinkoSideBand(Object& root) {
    // Shifted back by the same amount, this joint lands on SHOOTING_HALF_START. The second belt
    // then starts where the first one did, and the first lies wholly before it.
    constexpr float JOINT_Z = Track::SHOOTING_HALF_START + TUTORIAL_SHIFT;
    Object& band = root.AddChild("Plinko Side Band", BAND_ORIGIN);
    auto& controller = band.Add<PlinkoSideBandController>();
    controller.belts = {AddBelt(band, Track::SHOOTING_HALF_START, JOINT_Z),
                        AddBelt(band, JOINT_Z, BAND_END_Z)};
    // It must be the front belt, the one before the joint; the other has to stay visible in both
    // layouts.
    controller.belts.front()->GetObject().Add<HiddenInScrewHalf>();
    // Dividing by the pattern's length turns a distance into repeats of the belt's pattern.
    controller.bandSpeed = BELT_SPEED / CONVEYOR_PATTERN_LENGTH;
    return band;
}
