/*
 * Models the four kinds of gun part, with a design of its own for each level, out of simple solids
 * in three paints. The first helpers turn side-view drawings into solids, the next ones join those
 * into shells, telescopes, muzzles and drums, and the functions in GunPartShapes pick and decorate
 * them by level. Each part is drawn about its own origin with the gun's axis along z, and overlaps
 * its neighbours once it is set in place. In each switch the last design is the default, so a
 * level outside 0 to 6 gets it too. Nothing is stored between calls.
 */
#include "content/guns/gun_part_shapes.h"

// Everything here is drawn as seen from the gun's side: a point is (z, y), and a size is (length, height).

namespace {

using Outline = std::vector<Vec2>;

constexpr Color RUBBER = Color::Hex(0x3B4478), BORE = Color::Hex(0x171B38);
// Behind the barrel's own origin, so that the barrel starts inside the body. With the barrel set
// 0.9 ahead it begins at z = 0.48, while the shortest shell reaches 0.55.
constexpr float BARREL_BASE = -0.42f;

// The outline's first coordinate starts out as x. The turn lays it along the gun and leaves the
// extrusion as the width across it.
Shape Slab(const Outline& outline, float width, Color color, float bevel = 0) {
    return Shapes::Prism(outline, width, bevel).Turned({0, -90, 0}).Painted(color);
}

Shape Block(Vec2 at, Vec2 size, float width, Color color) {
    return Shapes::Box({width, size.y, size.x}).At({0, at.y, at.x}).Painted(color);
}

// The rounding is 0.26 of the smallest side, under the half at which opposite corners would meet.
// A shell of 1.1 by 0.48 by 0.4 gets 0.104.
Shape SoftBlock(Vec2 at, Vec2 size, float width, Color color) {
    const float radius = 0.26f * std::min({size.x, size.y, width});
    return Shapes::RoundedBox({width, size.y, size.x}, radius).At({0, at.y, at.x}).Painted(color);
}

// Turned on a lathe about the gun's axis, from (z, radius) points given back to front.
Shape Spun(Outline profile, Color color, int sides = 8) {
    // The lathe takes (radius, height) about the y axis, so each point is swapped, and the turn
    // then lays y along the gun.
    for (Vec2& point : profile) point = {point.y, point.x};
    return Shapes::Lathe(profile, sides).Turned({90, 0, 0}).Painted(color);
}

// Only the wall is made and both ends stay open, so an end that would show needs a Cap or another
// shape over it.
Shape Pipe(float from, float to, float radius, Color color, int sides = 8) {
    return Spun({{from, radius}, {to, radius}}, color, sides);
}

// The cylinder is made about its middle, hence the shift: from 0.14 to 0.24 it is 0.1 long and
// centred on 0.19.
Shape Collar(float from, float to, float radius, Color color) {
    return Shapes::Cylinder(radius, to - from).Turned({90, 0, 0}).At({0, 0, (from + to) / 2}).Painted(color);
}

// A collar with a sharp rim, in half the triangles.
Shape Flange(float z, float radius, Color color) {
    return Spun({{z - 0.09f, 0}, {z, radius}, {z + 0.09f, 0}}, color);
}

// A shallow point that closes a pipe: a bore or a lens. It faces back if `bulge` is negative.
Shape Cap(float z, float radius, float bulge, Color color) {
    // The point order depends on the sign, because Spun wants its points back to front. At z =
    // -0.63 with a bulge of -0.12 the tip is at -0.75 and has to come first.
    return bulge < 0 ? Spun({{z + bulge, 0}, {z, radius}}, color)
                     : Spun({{z, radius}, {z + bulge, 0}}, color);
}

// A round boss that shows on both sides.
Shape Stud(Vec2 at, float radius, float width, Color color, int sides = 8) {
    // The turn lays the axis across the gun, so `width` must exceed the body's. At 0.45 on a shell
    // 0.4 wide, 0.025 stands out on each side.
    return Shapes::Cylinder(radius, width, sides).Turned({0, 0, 90}).At({0, at.y, at.x}).Painted(color);
}

// A lathe of four sides gives a diamond outline. The points here are already (radius, height), so
// they need none of Spun's swapping, and the faces are kept flat instead of smoothed.
Shape Gem(Vec2 at, float radius, float width, Color color) {
    const Shape gem =
        Shapes::Lathe({{0, -width / 2}, {radius, -width * 0.3f}, {radius, width * 0.3f}, {0, width / 2}}, 4);
    return gem.Faceted().Turned({0, 0, 90}).At({0, at.y, at.x}).Painted(color);
}

// A pair of fins, leaning this far out from straight up.
Shape Fins(const Outline& outline, float lean, Color color) {
    // The turn is about the gun's axis, so the heights in the outline are distances from that
    // axis. Leaning comes before mirroring, which makes the two fins lean opposite ways.
    return Slab(outline, 0.06f, color).Turned({0, 0, lean}).WithMirrorX();
}

Shape Bolt(Vec2 at, float size, float width, Color color) {
    // Drawn from -1 to 1, so `size` is half the bolt's length: 0.38 makes it 0.76 long about `at`.
    Outline bolt{{-1, -0.3f}, {0.1f, -0.05f}, {0, -0.45f}, {1, 0.3f}, {-0.1f, 0.05f}, {0, 0.45f}};
    for (Vec2& point : bolt) point = at + point * size;
    return Slab(bolt, width, color);
}

// Both pieces begin above the underside of the shells, which is about 0.24 below the axis, so no
// gap shows where they join.
Shape Grip(Color color, Color trigger) {
    return {Slab({{-0.44f, -0.1f}, {-0.1f, -0.1f}, {-0.24f, -0.72f}, {-0.58f, -0.7f}}, 0.27f, color, 0.06f),
            Slab({{-0.16f, -0.16f}, {0.03f, -0.16f}, {-0.01f, -0.42f}}, 0.1f, trigger)};
}

Shape PlainShell(Color color) {
    return SoftBlock({0, 0}, {1.1f, 0.48f}, 0.4f, color);
}

// It is 0.42 wide, so anything meant to show on its flanks has to be wider, as the 0.45 of Vents
// is.
Shape WedgeShell(Color color) {
    return Slab({{-0.62f, -0.22f},
                 {0.42f, -0.27f},
                 {0.58f, -0.12f},
                 {0.58f, 0.16f},
                 {0.4f, 0.26f},
                 {-0.42f, 0.26f},
                 {-0.66f, 0.06f}},
                0.42f, color, 0.08f);
}

// Squeezed across to 0.8, it is at most 2 * 0.31 * 0.8 = 0.496 wide. The nose closes to a point,
// but the back is an open ring of radius 0.14 that the caller has to cover.
Shape BulbShell(Color color) {
    return Spun({{-0.66f, 0.14f}, {-0.42f, 0.29f}, {0.1f, 0.31f}, {0.55f, 0.19f}, {0.57f, 0}}, color)
        .Scaled({0.8f, 1, 1});
}

// `end` is negative, behind the body. The stock starts at -0.55, within the shell, and the pad
// overlaps its far end by 0.02.
Shape Stock(float end, Color color, Color pad) {
    return {Slab({{-0.55f, 0.14f}, {-0.55f, -0.1f}, {end, -0.3f}, {end, 0.16f}}, 0.22f, color),
            Block({end - 0.03f, -0.07f}, {0.1f, 0.54f}, 0.28f, pad)};
}

// `at` is the rearmost slat, not the middle: from 0.02 they stand at 0.02, 0.16 and 0.3. Each is
// tilted before being repeated, so the row itself stays level.
Shape Vents(Vec2 at, Color color) {
    return Block({}, {0.07f, 0.24f}, 0.45f, color)
        .Turned({20, 0, 0})
        .Repeated(3, {0, 0, 0.14f})
        .At({0, at.y, at.x});
}

Shape Shell(int level, const GunPaint& p) {
    switch (level) {
        case 0:
            return {PlainShell(p.main), Stud({-0.22f, 0}, 0.11f, 0.45f, p.trim),
                    Block({0.2f, 0}, {0.4f, 0.1f}, 0.43f, p.trim),
                    Block({-0.58f, 0.1f}, {0.14f, 0.16f}, 0.16f, p.glow)};
        case 1:
            return {PlainShell(p.main), SoftBlock({-0.4f, 0.05f}, {0.46f, 0.5f}, 0.46f, p.trim),
                    Vents({0.02f, 0}, p.glow), Cap(-0.63f, 0.13f, -0.12f, p.glow).At({0, 0.05f, 0})};
        case 2:
            return {WedgeShell(p.main), Bolt({-0.02f, 0}, 0.38f, 0.46f, p.trim),
                    Slab({{-0.72f, 0.4f}, {-0.6f, 0}, {-0.3f, 0.2f}}, 0.12f, p.glow),
                    Collar(0.5f, 0.62f, 0.21f, p.trim)};
        case 3:
            return {WedgeShell(p.main), Stock(-0.8f, p.trim, p.main), Vents({0.08f, 0}, p.trim),
                    Stud({-0.28f, 0.02f}, 0.13f, 0.48f, p.glow)};
        case 4:
            // The ring takes the same squeeze as the shell. Its 0.325 * 0.8 = 0.26 then stays just
            // proud of the shell's 0.248 at the sides.
            return {BulbShell(p.main), Pipe(-0.2f, -0.04f, 0.325f, p.trim).Scaled({0.8f, 1, 1}),
                    Cap(-0.65f, 0.15f, -0.2f, p.glow),
                    Fins({{-0.86f, 0.48f}, {-0.62f, 0.1f}, {-0.22f, 0.24f}}, 24, p.trim),
                    Gem({0.2f, 0}, 0.13f, 0.54f, p.glow)};
        case 5:
            return {WedgeShell(p.main), Stock(-0.88f, p.main, p.glow),
                    Bolt({0.12f, -0.02f}, 0.32f, 0.46f, p.glow),
                    SoftBlock({-0.4f, 0.1f}, {0.42f, 0.42f}, 0.48f, p.trim)};
        case 6:
            // The glowing pods are spun about the gun's axis first, then moved 0.17 sideways and
            // mirrored. They reach out to about 0.28, past the shell's half width of 0.21.
            return {WedgeShell(p.main), Stock(-0.88f, p.trim, p.main),
                    Spun({{-0.46f, 0}, {-0.36f, 0.11f}, {0.26f, 0.11f}, {0.36f, 0}}, p.glow, 6)
                        .At({0.17f, 0, 0})
                        .WithMirrorX(),
                    Block({-0.05f, 0}, {0.14f, 0.3f}, 0.55f, p.trim),
                    Fins({{-0.74f, 0.5f}, {-0.6f, 0.14f}, {-0.24f, 0.22f}}, 20, p.trim)};
        default:
            return {BulbShell(p.main),
                    Spun({{-0.84f, 0.16f}, {-0.82f, 0.24f}, {-0.58f, 0.17f}}, p.trim),
                    Cap(-0.83f, 0.17f, -0.11f, p.glow),
                    Pipe(-0.24f, -0.1f, 0.325f, p.trim).Scaled({0.8f, 1, 1}),
                    Fins({{-0.92f, 0.56f}, {-0.68f, 0.3f}, {-0.66f, 0.1f}, {-0.16f, 0.26f}, {-0.5f, 0.48f}},
                         27, p.glow),
                    Gem({0.17f, 0}, 0.16f, 0.55f, p.glow)};
    }
}

// Reaches from 0.21 to 0.07 below the sight's axis. With the scope set 0.4 up, its foot is at
// 0.19, inside the top of the body.
Shape ScopeMount(float length) {
    return Block({0, -0.14f}, {length, 0.14f}, 0.13f, RUBBER);
}

// A telescope with a lens at each end, `reach` from its middle.
Shape Telescope(float reach, float bell, Color tube, Color rim, Color lens) {
    // The tube ends at reach - 0.2 and the rim begins at reach - 0.24 with the same radius, so
    // they overlap without a step. The caps repeat the end radii and must change with them.
    return {Spun({{-reach, 0.13f}, {-reach + 0.16f, 0.09f}, {reach - 0.2f, 0.1f}}, tube),
            Spun({{reach - 0.24f, 0.1f}, {reach - 0.1f, bell}, {reach, bell}}, rim),
            Cap(reach, bell, 0.07f, lens), Cap(-reach, 0.13f, -0.06f, lens)};
}

// A muzzle that flares from `from` to the tip, with its dark bore.
Shape Muzzle(float from, float tip, float radius, Color color) {
    // The wall closes in to 0.65 of the radius at the tip, and the almost flat dark cap fills just
    // that opening: a radius of 0.18 leaves a bore of 0.117.
    return {Spun({{from, radius * 0.5f},
                  {from + 0.05f, radius * 0.9f},
                  {tip - 0.04f, radius},
                  {tip, radius * 0.65f}},
                 color),
            Cap(tip, radius * 0.65f, 0.005f, BORE)};
}

Shape Drum(float radius, Color color) {
    // Closed on both faces, and bevelled by 0.06 at the edge. It is spun about the gun's axis and
    // then turned across it, 0.32 wide. Trims in Mag are centred on the same point, (0.06, -0.02),
    // and must move with it.
    const Outline profile{{-0.16f, 0},     {-0.16f, radius - 0.06f}, {-0.09f, radius},
                          {0.09f, radius}, {0.16f, radius - 0.06f},  {0.16f, 0}};
    return Spun(profile, color, 10).Turned({0, 90, 0}).At({0, -0.02f, 0.06f});
}

// Its top is 0.3 above the magazine's origin, which is 0.16 below the gun's axis once set in
// place, so it plugs into the body.
Shape MagNeck() {
    return Block({0, 0.22f}, {0.26f, 0.16f}, 0.22f, RUBBER);
}

// `sweep` moves only the two lowest points forward, while the top keeps its place under the neck.
// With 0.14 they lie at 0.31 and 0.07.
Shape CurvedClip(float sweep, Color color) {
    return Slab({{-0.15f, 0.22f},
                 {0.15f, 0.22f},
                 {0.19f, -0.02f},
                 {0.17f + sweep, -0.2f},
                 {sweep - 0.07f, -0.36f},
                 {-0.12f, -0.1f}},
                0.26f, color, 0.05f);
}

} // namespace

namespace GunPartShapes {

Shape Body(int level, const GunPaint& p) {
    return {Shell(level, p), Grip(level == 7 ? p.trim : RUBBER, p.glow)};
}

Shape Scope(int level, const GunPaint& p) {
    switch (level) {
        case 0:
            return {ScopeMount(0.2f), Collar(-0.2f, 0.2f, 0.11f, p.main),
                    Collar(0.14f, 0.24f, 0.135f, p.trim), Cap(0.24f, 0.1f, 0.05f, p.glow)};
        case 1:
            return {ScopeMount(0.3f), SoftBlock({0, 0.02f}, {0.5f, 0.26f}, 0.26f, p.main),
                    Collar(-0.29f, 0.3f, 0.09f, p.glow), Block({0, 0.02f}, {0.12f, 0.28f}, 0.28f, p.trim)};
        case 2: return {ScopeMount(0.3f), Telescope(0.32f, 0.15f, p.main, p.trim, p.glow)};
        case 3:
            return {ScopeMount(0.34f), Telescope(0.37f, 0.17f, p.trim, p.main, p.glow),
                    Shapes::Cylinder(0.07f, 0.14f, 6).At({0, 0.13f, -0.06f}).Painted(p.glow),
                    Pipe(-0.15f, 0.03f, 0.12f, p.main)};
        case 4:
            // The tail ends in a point, so only the front needs closing. The narrower glowing cap
            // bulges 0.16 against the other's 0.03 and so pokes out through its middle.
            return {
                ScopeMount(0.3f),
                Spun({{-0.36f, 0}, {-0.22f, 0.13f}, {0.02f, 0.15f}, {0.16f, 0.07f}, {0.34f, 0.21f}}, p.main),
                Cap(0.34f, 0.21f, 0.03f, p.trim), Cap(0.34f, 0.09f, 0.16f, p.glow),
                Flange(-0.1f, 0.19f, p.trim)};
        case 5:
            return {ScopeMount(0.4f), Telescope(0.42f, 0.18f, p.trim, p.main, p.glow),
                    SoftBlock({-0.05f, 0.02f}, {0.32f, 0.28f}, 0.28f, p.main),
                    Stud({-0.05f, 0.02f}, 0.07f, 0.36f, p.glow, 6)};
        case 6:
            // One telescope is moved 0.11 aside and mirrored into a pair, and the block bridges
            // the two.
            return {ScopeMount(0.4f),
                    Telescope(0.42f, 0.15f, p.trim, p.main, p.glow).At({0.11f, 0, 0.04f}).WithMirrorX(),
                    Block({-0.02f, 0.03f}, {0.2f, 0.24f}, 0.46f, p.main)};
        default:
            return {ScopeMount(0.4f), Telescope(0.4f, 0.2f, p.trim, p.main, p.glow).At({0, 0.02f, 0.1f}),
                    Pipe(-0.1f, 0.16f, 0.14f, p.main).At({0, 0.02f, 0}),
                    Slab({{-0.1f, 0.1f},
                          {0.16f, 0.1f},
                          {0.22f, 0.3f},
                          {0.1f, 0.22f},
                          {0.03f, 0.33f},
                          {-0.04f, 0.22f},
                          {-0.16f, 0.3f}},
                         0.08f, p.main),
                    Gem({0.03f, 0.02f}, 0.08f, 0.36f, p.glow)};
    }
}

// Measured from the barrel's origin, not from its base: 0.2 at level 0 and 0.55 at level 7. Barrel
// draws to it and GunMuzzle places the gun's mouth by it, so a change moves both. The level is not
// clamped here.
float BarrelTip(int level) {
    return 0.2f + 0.05f * level;
}

Shape Barrel(int level, const GunPaint& p) {
    const float tip = BarrelTip(level);
    // Stops 0.05 short of the tip, so that the pipe's open end is hidden inside whatever forms the
    // muzzle.
    const auto tube = [tip](float radius, Color color) {
        return Pipe(BARREL_BASE, tip - 0.05f, radius, color);
    };
    const auto breech = [](float to, Color color) { return Collar(BARREL_BASE, to, 0.2f, color); };
    switch (level) {
        case 0:
            return {Collar(BARREL_BASE, tip - 0.05f, 0.13f, p.main), Muzzle(tip - 0.2f, tip, 0.18f, p.glow)};
        case 1:
            return {tube(0.12f, p.trim), breech(-0.14f, p.main), Muzzle(tip - 0.2f, tip, 0.18f, p.main),
                    Slab({{tip - 0.2f, 0.12f}, {tip - 0.04f, 0.12f}, {tip - 0.06f, 0.29f}}, 0.06f, p.glow)};
        case 2:
            return {tube(0.13f, p.trim), breech(0, p.main),
                    SoftBlock({-0.14f, -0.17f}, {0.42f, 0.2f}, 0.28f, RUBBER),
                    Muzzle(tip - 0.2f, tip, 0.2f, p.glow)};
        case 3:
            // One barrel is raised by 0.115 and repeated 0.23 lower, so the pair lies evenly about
            // the axis. The end collars have a radius of 0.115 too, so they just touch.
            return {Shape{tube(0.085f, p.trim), Collar(tip - 0.16f, tip, 0.115f, p.glow),
                          Cap(tip, 0.07f, 0.005f, BORE)}
                        .At({0, 0.115f, 0})
                        .Repeated(2, {0, -0.23f, 0}),
                    SoftBlock({-0.2f, 0}, {0.44f, 0.48f}, 0.32f, p.main)};
        case 4:
            // The ball, centred 0.08 behind the tip, encloses the open end of the tube at 0.05
            // behind it.
            return {tube(0.1f, p.main),
                    breech(-0.26f, p.main),
                    Flange(-0.14f, 0.27f, p.trim),
                    Flange(0, 0.23f, p.glow),
                    Flange(0.13f, 0.19f, p.trim),
                    Shapes::Sphere(0.14f).At({0, 0, tip - 0.08f}).Painted(p.glow)};
        case 5:
            return {tube(0.13f, p.trim), SoftBlock({-0.14f, 0}, {0.56f, 0.4f}, 0.36f, p.main),
                    Vents({-0.28f, 0}, p.glow).Scaled({0.85f, 0.9f, 1}),
                    Muzzle(tip - 0.26f, tip, 0.25f, p.main)};
        case 6:
            // The tubes are drawn upright and set around the y axis, five at 72 degrees apart, and
            // only then laid along the gun. Turning first would send them around the wrong axis.
            // Their ends are held in the breech and the front collar.
            return {Shapes::Tube({{0.12f, -0.3f, 0}, {0.12f, tip, 0}}, 0.06f, 5)
                        .Around(5)
                        .Turned({90, 0, 0})
                        .Painted(p.trim),
                    breech(-0.1f, p.main), Collar(0.08f, 0.16f, 0.21f, p.glow),
                    Collar(tip - 0.16f, tip, 0.23f, p.main), Cap(tip, 0.15f, 0.005f, BORE)};
        default:
            return {tube(0.115f, p.glow),
                    Spun({{BARREL_BASE, 0}, {-0.34f, 0.23f}, {-0.14f, 0.15f}}, p.trim),
                    Flange(-0.06f, 0.23f, p.main),
                    Flange(0.1f, 0.23f, p.main),
                    Muzzle(tip - 0.32f, tip, 0.27f, p.main),
                    Pipe(tip - 0.2f, tip - 0.11f, 0.275f, p.trim),
                    Slab({{tip - 0.42f, 0.42f}, {tip - 0.26f, 0.2f}, {tip - 0.02f, 0.22f}}, 0.07f, p.trim)};
    }
}

Shape Mag(int level, const GunPaint& p) {
    switch (level) {
        case 0:
            return {SoftBlock({0, 0.08f}, {0.28f, 0.42f}, 0.24f, p.main),
                    Block({0, -0.12f}, {0.34f, 0.09f}, 0.28f, p.trim),
                    Block({0, 0.14f}, {0.15f, 0.06f}, 0.26f, p.glow).Repeated(2, {0, -0.11f, 0})};
        case 1:
            return {SoftBlock({0, 0.02f}, {0.3f, 0.54f}, 0.24f, p.main),
                    Block({0, -0.24f}, {0.38f, 0.1f}, 0.29f, p.trim),
                    Block({0, 0.1f}, {0.16f, 0.06f}, 0.26f, p.glow).Repeated(3, {0, -0.1f, 0})};
        case 2:
            return {MagNeck(), CurvedClip(0.14f, p.main),
                    Block({0.02f, 0.04f}, {0.36f, 0.09f}, 0.29f, p.trim),
                    Stud({0.1f, -0.16f}, 0.07f, 0.29f, p.glow)};
        case 3:
            // The second stud is as far forward as it is down, which follows the sweep of the
            // clip.
            return {MagNeck(), CurvedClip(0.22f, p.main),
                    Block({0.02f, 0.08f}, {0.38f, 0.08f}, 0.29f, p.trim),
                    Stud({0.04f, -0.06f}, 0.06f, 0.29f, p.glow, 6).Repeated(2, {0, -0.13f, 0.13f})};
        case 4:
            return {MagNeck(), Shapes::Sphere(0.23f).At({0, -0.06f, 0.04f}).Painted(p.glow),
                    Shapes::Cone(0.24f, 0.13f, 0.16f).At({0, 0.1f, 0.04f}).Painted(p.main),
                    Shapes::Cone(0.05f, 0.17f, 0.12f).At({0, -0.28f, 0.04f}).Painted(p.main)};
        case 5:
            return {MagNeck(), Drum(0.27f, p.main), Stud({0.06f, -0.02f}, 0.16f, 0.35f, p.trim),
                    Stud({0.06f, -0.02f}, 0.07f, 0.39f, p.glow, 6)};
        case 6:
            return {MagNeck(), Drum(0.3f, p.main), Stud({0.06f, -0.02f}, 0.21f, 0.35f, p.trim, 10),
                    Bolt({0.06f, -0.02f}, 0.19f, 0.38f, p.glow)};
        default: {
            // At 0.4 wide the star stands 0.025 out of the 0.35 disc on each side, and it has to
            // share the drum's centre.
            const Shape star = Slab(Shapes::StarOutline(0.21f, 0.1f), 0.4f, p.glow).At({0, -0.02f, 0.06f});
            return {MagNeck(), Drum(0.32f, p.main), Stud({0.06f, -0.02f}, 0.235f, 0.35f, p.trim, 10), star};
        }
    }
}

} // namespace GunPartShapes
