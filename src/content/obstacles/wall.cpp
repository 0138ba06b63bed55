/*
 * Reads a wall from the level fields and builds it in one of two kinds. A breakable wall is brick,
 * with a health plate and with sounds and rubble tied to its controller's events; an immune one is
 * steel with a no-entry sign and gets none of these reactions. Both share the striped coping, the
 * collider and the movement. The meshes are modelled around x = 0 from the width alone, so walls
 * of equal kind and width share one.
 */
#include "content/obstacles/wall.h"

#include <cmath>

#include "content/obstacles/obstacle_parts.h"
#include "content/palette.h"
#include "content/sound_cues.h"
#include "runner/obstacles/game_obstacle_controller.h"

using namespace Shapes;

namespace {

constexpr float HEIGHT = 2.8f, DEPTH = 1, MIN_WIDTH = 2;
// The wall's front face is at z -0.5, and this is 0.08 before it, clear of bricks and rivets' base
// alike.
constexpr Vec3 SIGN{0, 1.5f, -DEPTH / 2 - 0.08f};
constexpr Color BRICKS[] = {Color::Hex(0xF0483E), Color::Hex(0xFF6A4D), Color::Hex(0xD93636)};
constexpr Color MORTAR = Color::Hex(0xFFE3C7), HAZARD = Color::Hex(0xFFD21F);

struct Wall {
    float health, width;
    int movement;
    bool grows, immune;
};

// Lays a bond in which odd courses are shifted by half a brick. At width 3 there are three bricks
// of length 1 to a course; an odd course has four, starting at -0.5, 0.5, 1.5 and 2.5, and
// clipping to 0 and 3 leaves a half brick at both ends.
Shape Brickwork(float width) {
    constexpr int COURSES = 5;
    constexpr float COURSE = HEIGHT / COURSES, JOINT = 0.08f;
    // Rounding to whole bricks makes the length fit the width exactly. The smallest width that
    // ReadWall lets through, 2, still gives two, so the division below never meets zero.
    const int perCourse = ToInt(std::round(width / 1.1f));
    const float length = width / perCourse;
    // The mortar is 0.06 thinner than the bricks, which therefore stand out by 0.03 front and
    // back, and shows through the joints between them.
    Shape wall = Box({width - 0.16f, HEIGHT, DEPTH - 0.06f}).At(UP * (HEIGHT / 2)).Painted(MORTAR);
    for (int course = 0; course < COURSES; ++course) {
        const int stagger = course % 2;
        for (int brick = 0; brick < perCourse + stagger; ++brick) {
            const float start = (brick - stagger * 0.5f) * length;
            const float left = std::max(start, 0.f), right = std::min(start + length, width);
            // Positions run from 0 to the width while clipping, and are centred only here. In the
            // colour index the step of 2 among three colours means that neighbours in a course
            // always differ.
            wall.Add(Box({right - left - JOINT, COURSE - JOINT, DEPTH})
                         .At({(left + right - width) / 2, (course + 0.5f) * COURSE, 0})
                         .Painted(BRICKS[(brick * 2 + course) % std::size(BRICKS)]));
        }
    }
    return wall;
}

Shape Steelwork(float width) {
    // One rivet on the right is repeated at heights 0.4, 1.4 and 2.4, then mirrored to the left
    // edge.
    const Shape rivet = Dome(0.13f, 5).Turned({-90, 0, 0}).At({width / 2 - 0.3f, 0.4f, -DEPTH / 2});
    return {RoundedBox({width, HEIGHT, DEPTH}, 0.1f)
                .At(UP * (HEIGHT / 2))
                .Graded(Palette::DARK_STEEL, Palette::STEEL),
            rivet.Repeated(3, UP).WithMirrorX().Painted(Color::WHITE)};
}

// A beam in hazard stripes along the top, with a warning lamp at each end.
Shape Coping(float width) {
    // The stripes rise 0.015 above and below the beam, and are a little deeper too, so their faces
    // never coincide with it.
    constexpr float THICKNESS = 0.5f, OVERHANG = 0.2f, HALF = THICKNESS / 2 + 0.015f;
    const int stripes = ToInt(width / 0.7f);
    // Fits whole stripes to the width: at 3 there are four, 0.675 apart and half of that wide. The
    // 0.3 held back makes room for their slant at the right end.
    const float pitch = (width - 0.3f) / stripes, w = pitch / 2;
    const Shape stripe =
        Prism({{0, -HALF}, {w, -HALF}, {w + 0.4f, HALF}, {0.4f, HALF}}, DEPTH + OVERHANG + 0.03f);
    const Shape lamp = Dome(0.24f, 6).Scaled({1, 1.7f, 1}).At({width / 2 - 0.3f, THICKNESS / 2, 0});
    return Shape{Box({width + 0.1f, THICKNESS, DEPTH + OVERHANG}).Painted(HAZARD),
                 stripe.At({0.1f - width / 2, 0, 0}).Repeated(stripes, RIGHT * pitch).Painted(Palette::INK),
                 lamp.WithMirrorX().Painted(Palette::BAD)}
        .At(UP * (HEIGHT + THICKNESS / 2));
}

// Built lying flat as three layers 0.02 apart, so that they do not flicker, then turned as one to
// face the player.
Shape NoEntrySign() {
    return Shape{Disc(0.85f, 16).Painted(Color::WHITE), Disc(0.74f, 16).At(UP * 0.02f).Painted(Palette::BAD),
                 Floor({1.05f, 0.3f}).At(UP * 0.04f)}
        .Turned({-90, 0, 0})
        .At(SIGN);
}

Mesh WallMesh(const Wall& wall) {
    // The key must name everything that shapes the mesh, which is the kind and the width. Health,
    // movement and growth do not change it, so they stay out.
    return SharedMesh((wall.immune ? "steel wall " : "brick wall ") + std::to_string(wall.width), [&] {
        return Shape{Coping(wall.width),
                     wall.immune ? Shape{Steelwork(wall.width), NoEntrySign()} : Brickwork(wall.width)};
    });
}

void MakeBreakable(GameObstacleController& controller, Object& model, float width) {
    const std::vector<Color> bricks{std::begin(BRICKS), std::end(BRICKS)};
    // Leaves a margin on narrow walls: a width of 2 gives a plate of 1.5, while from 2.8 up it
    // stays at 2.3. The text is 0.2 narrower than the plate.
    const Vec2 plate{std::min(width - 0.5f, 2.3f), 1.55f};
    AddWorldImage(model, Sprite::RoundedBox(0.35f), plate, SIGN, Palette::INK);
    controller.healthText = AddWorldText(model, "", 1.7f, SIGN - FORWARD * 0.02f, plate.x - 0.2f);
    FlinchWhenHit(controller, model);
    PlaySoundOn(controller.OnDamaged, controller, "Chip");
    PlaySoundOn(controller.OnDied, controller, "Crumble");
    // A hit chips off three small pieces; the end brings the whole wall down, with rubble in
    // proportion to its width, 21 bricks at width 3.
    ShowEffectOn(controller.OnDamaged, controller, SIGN, {Rubble(bricks, 3, 1.5f, 0.3f)});
    ShowEffectOn(controller.OnDied, controller, SIGN,
                 {DustCloud(width), Rubble(bricks, ToInt(width * 7), width, 0.7f),
                  Rubble({HAZARD, Palette::INK}, 6, width, 0.45f)});
}

void BuildWall(Object& object, const Wall& wall) {
    auto& controller = object.Add<GameObstacleController>();
    controller.maxHealth = wall.health;
    controller.obstacleMovement = wall.movement;
    controller.shouldIncreaseHealthPerLevel = wall.grows;
    controller.isObstacleImmune = wall.immune;
    AddObstacleBody(controller, {wall.width, DEPTH});
    Object& model = AddModel(object, "Model", WallMesh(wall)).GetObject();
    if (!wall.immune) MakeBreakable(controller, model, wall.width);
}

} // namespace

Piece ReadWall(Fields& fields) {
    const Wall wall{.health = fields.Positive("health", 10),
                    .width = fields.Positive("width", 3),
                    .movement = ReadMovement(fields),
                    .grows = fields.Flag("grows"),
                    .immune = fields.Flag("immune")};
    // Checked while reading, so a bad level fails here and not when the wall is built; the
    // brickwork and the plate count on this minimum.
    if (wall.width < MIN_WIDTH) throw LevelError{"\"width\" must be 2 or more"};
    return {.build = [wall](Object& object) { BuildWall(object, wall); },
            .footprint = Footprint::Around(wall.width, DEPTH / 2, DEPTH / 2),
            .half = Piece::Half::Shooting};
}
