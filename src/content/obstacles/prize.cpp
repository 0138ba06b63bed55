/*
 * Assembles the grand prize scene at the end of the track. All that stands still is merged into
 * one shared stage mesh, while the rays and the gun are objects of their own so that endless
 * tweens can turn them. The positions at the top are relative to the prize, and mesh, text and
 * moving parts all use them, so moving one constant moves everything that belongs to it.
 */
#include "content/obstacles/prize.h"

#include "content/guns/gun_parts.h"
#include "content/obstacles/obstacle_parts.h"
#include "content/palette.h"
#include "content/track_layout.h"
#include "core/layers.h"
#include "core/tags.h"
#include "engine/tween/tween_animation.h"

using namespace Shapes;

namespace {

constexpr Vec3 PODIUM{0, 0, 3}, GUN = PODIUM + UP * 3.6f;
// The wheel stands behind the gun, and hides where the road ends.
constexpr Vec3 WHEEL{0, 3, 7}, SIGN = WHEEL + Vec3{0, 4.3f, -0.9f};
constexpr float WHEEL_RADIUS = 5.2f;
// Shapes such as the rim and the rays are modelled lying flat with their top up; this turns that
// top towards -z, where the player comes from.
constexpr Vec3 UPRIGHT{-90, 0, 0};

Shape Podium() {
    return {Cylinder(3, 0.5f, 16).At(UP * 0.25f).Painted(Palette::TOKEN),
            Cylinder(2.2f, 0.5f, 16).At(UP * 0.75f).Painted(Color::WHITE),
            Cone(1.1f, 1.5f, 0.6f, 12).At(UP * 1.3f).Graded(Palette::ORANGE, Palette::MONEY)};
}

// The carpet's far end lies at its origin, so in Stage it runs from under the podium's middle, z
// 3, back to z -8. The red lies 0.02 above the yellow so that the two do not flicker.
Shape Carpet() {
    constexpr float LENGTH = 11;
    return Shape{Floor({4.4f, LENGTH}).Painted(Palette::MONEY),
                 Floor({3.8f, LENGTH}).At(UP * 0.02f).Painted(Palette::BAD)}
        .At({0, 0.05f, -LENGTH / 2});
}

// A bunch tied to the right kerb.
Shape Balloons(int firstColor) {
    constexpr Vec3 KNOT{Track::HALF_WIDTH + 0.25f, 0.3f, 0};
    Shape bunch;
    int color = firstColor;
    // The colour moves on before it is used, so a bunch started at 0 takes colours 2, 4 and 6, and
    // one started at 3 takes 5, 7 and 9, which wraps to 1.
    for (const Vec3& place : {Vec3{-0.4f, 3, -0.5f}, Vec3{0.8f, 3.5f, 0}, Vec3{0.1f, 4.6f, 0.4f}}) {
        bunch.Add(Tube({{}, place}, 0.04f, 3));
        bunch.Add(Sphere(0.72f).Scaled({1, 1.2f, 1}).At(place).Painted(RainbowColor(color += 2)));
    }
    return bunch.At(KNOT);
}

Shape WheelRim() {
    const Shape bulbs = Dome(0.26f, 5).At({WHEEL_RADIUS, 0.3f, 0}).Around(20);
    return Shape{Torus(WHEEL_RADIUS, 0.42f, 24).Painted(Palette::MONEY), bulbs}.Turned(UPRIGHT);
}

Shape Sign() {
    return {RoundedBox({8.6f, 2.1f, 0.4f}, 0.19f).At(FORWARD * 0.15f).Painted(Palette::MONEY),
            RoundedBox({8.1f, 1.6f, 0.4f}, 0.19f).Painted(Palette::BAD)};
}

// The balloons are built for the right side only, and the mirror adds those on the left.
Shape Stage() {
    return {Shape{Podium(), Carpet()}.At(PODIUM), WheelRim().At(WHEEL), Sign().At(SIGN),
            Shape{Balloons(0).At(FORWARD * 3.f), Balloons(3).At(FORWARD * -6.f)}.WithMirrorX()};
}

Shape Rays() {
    constexpr int RAYS = 12;
    // Twelve rays have 30 degrees apiece, and this width fills half of that, 7.5 degrees either
    // side. The second, lighter set is turned by 15 degrees and closes the gaps exactly.
    const float halfWidth = WHEEL_RADIUS * std::tan(PI / RAYS / 2);
    const Shape ray = Prism({{0, 0}, {-halfWidth, WHEEL_RADIUS}, {halfWidth, WHEEL_RADIUS}}, 0.02f)
                          .Turned({90, 0, 0})
                          .Around(RAYS);
    return Shape{ray.Painted(Palette::TOKEN.Darker(0.35f)),
                 ray.Turned({0, 180.f / RAYS, 0}).Painted(Palette::TOKEN.Darker(0.12f))}
        .Turned(UPRIGHT);
}

void AddRays(Object& prize) {
    constexpr float TURN_SECONDS = 16;
    Object& rays = AddModel(prize, "Rays", SharedMesh("prize rays", Rays), WHEEL, Surface::Unlit).GetObject();
    // A full turn ends in the pose it began with, so restarting does not show. Any easing but
    // linear would make the wheel falter once a turn.
    rays.Add<TweenAnimation>([](Component& turn) {
        return turn.Animate()
            .RotateBy({0, 0, 360})
            .Over(TURN_SECONDS)
            .Eased(Ease::Linear)
            .Looped(Tween::FOREVER, Loop::Restart);
    });
}

void AddGun(Object& prize) {
    constexpr float SWAY_SECONDS = 1.5f;
    Object& gun = AddModel(prize, "Gun", WholeGunMesh(GUN_PART_LEVELS - 1), GUN, Surface::Glossy).GetObject();
    // The angle set here is one end of the sway: the tween goes from -115 to -65 degrees and back,
    // 25 either side of -90.
    gun.SetLocalScale(2.5f).SetLocalEuler({-15, -115, 0}).Add<TweenAnimation>([](Component& sway) {
        return sway.Animate()
            .RotateLocal({-15, -65, 0})
            .Over(SWAY_SECONDS)
            .Eased(Ease::InOutSine)
            .Looped(Tween::FOREVER, Loop::Yoyo);
    });
}

} // namespace

void BuildPrize(Object& prize) {
    prize.name = "Prize Gun";
    prize.tag = Tags::LEVEL_END_GUN;
    // Twice the road's width, so the runner cannot pass beside it; in depth it reaches from z -1
    // to 3, where the podium's centre is.
    AddTrigger(prize, Layers::TRACK, {Track::WIDTH * 2, 8, 4}, {0, 3, 1});
    AddModel(prize, "Stage", SharedMesh("prize stage", Stage), {}, Surface::Glossy);
    // The board is 0.4 thick, so its face is 0.2 before SIGN and the text floats 0.03 in front of
    // that.
    AddWorldText(prize, "GRAND PRIZE", 1.3f, SIGN - FORWARD * 0.23f, 7.5f);
    AddRays(prize);
    AddGun(prize);
}
