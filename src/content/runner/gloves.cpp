// A glove is modelled as a right hand seen from its back: fingers up, thumb to the left, palm towards +z.
// It is open in its picture, and closed round a grip in the game.

#include "content/runner/gloves.h"

#include <cmath>

#include "content/palette.h"
#include "content/runner/catalogue_item.h"
#include "core/lists.h"

namespace {

using namespace Shapes;

// Tipped and Jointed paint the fingertips in the accent colour, Jointed adds a knuckle ball and
// Clawed a spike. Mitten swaps the four fingers for one pad but keeps the thumb.
enum class Fingers { Plain, Tipped, Jointed, Clawed, Rainbow, Mitten };
enum class Cuff { Rolled, Flared, Striped, Furry, Spiked };
enum class Badge { Seams, Spots, Bars, Star, Heart, Bolt, Flame, Gem, Paw, Skull, Eye, Snowflake };
enum class Pose { Open, Fist };

// One row of the catalogue. The name also goes into the names of the meshes and of the item, so it
// should differ from row to row.
struct Glove {
    const char* name;
    Fingers fingers;
    Cuff cuff;
    Badge badge;
    // The accent is for fingertips, joints and claws.
    uint32_t mainColor, accentColor, cuffColor, trimColor, badgeColor;
};

// GloveMesh picks a row by its index and GloveCatalogue lists the rows as they stand, so moving a
// row changes which glove an index gives in both.
const std::vector<Glove> GLOVES = {
    {"ClassicGlove", Fingers::Plain, Cuff::Rolled, Badge::Seams, 0xFFFFFF, 0xFFFFFF, 0x2D7DFF, 0xFFFFFF,
     0x1E2447},
    {"GardenGlove", Fingers::Tipped, Cuff::Striped, Badge::Spots, 0x3FCB5A, 0xFFE14D, 0x1C8F45, 0xFFE14D,
     0xFFFFFF},
    {"BoxingGlove", Fingers::Mitten, Cuff::Striped, Badge::Star, 0xF0303F, 0xF0303F, 0xFFFFFF, 0xF0303F,
     0xFFFFFF},
    {"SweetheartGlove", Fingers::Plain, Cuff::Flared, Badge::Heart, 0xFF7EC4, 0xFF7EC4, 0xFF4FA8, 0xFFFFFF,
     0xE3174F},
    {"BikerGlove", Fingers::Tipped, Cuff::Spiked, Badge::Flame, 0x33364A, 0xFFC29A, 0x22242F, 0xE4EBF3,
     0xFF8A2B},
    {"TigerPaw", Fingers::Clawed, Cuff::Furry, Badge::Paw, 0xFF8F1F, 0xFFFFFF, 0xFF8F1F, 0xFFF3DD, 0x4A2A1A},
    {"RobotHand", Fingers::Jointed, Cuff::Striped, Badge::Eye, 0xB9C8DA, 0x3B4663, 0x3B4663, 0x27E6FF,
     0x27E6FF},
    {"WinterMitten", Fingers::Mitten, Cuff::Furry, Badge::Snowflake, 0x2F8CFF, 0x2F8CFF, 0x2F8CFF, 0xFFFFFF,
     0xFFFFFF},
    {"RacingGlove", Fingers::Tipped, Cuff::Rolled, Badge::Bars, 0x14C9B8, 0x1E2447, 0xFF6A2B, 0x1E2447,
     0xFFFFFF},
    {"SkeletonGlove", Fingers::Jointed, Cuff::Flared, Badge::Skull, 0x2A2740, 0xF6F1E1, 0x2A2740, 0xF6F1E1,
     0xF6F1E1},
    {"RainbowGlove", Fingers::Rainbow, Cuff::Furry, Badge::Star, 0xA66BFF, 0xFFFFFF, 0xFF5FA2, 0xCBF1FF,
     0xFFE14D},
    {"MonsterClaw", Fingers::Clawed, Cuff::Spiked, Badge::Eye, 0x8CDB2E, 0x7B3FE4, 0x7B3FE4, 0xFFF3DD,
     0xFF4D5E},
    {"KnightGauntlet", Fingers::Jointed, Cuff::Flared, Badge::Gem, 0x8E9BB5, 0xE4EBF3, 0x6A7794, 0xD92B45,
     0x2D7DFF},
    {"ThunderGlove", Fingers::Tipped, Cuff::Flared, Badge::Bolt, 0x3346D9, 0xFFE11F, 0xFFE11F, 0x3346D9,
     0xFFE11F},
    {"FrostClaw", Fingers::Clawed, Cuff::Spiked, Badge::Snowflake, 0x8FE3FF, 0xFFFFFF, 0x3FA9F5, 0xFFFFFF,
     0x1F6FE0},
    {"MagmaFist", Fingers::Jointed, Cuff::Spiked, Badge::Flame, 0x5A2430, 0xFF6A1F, 0xE8331F, 0xFFC933,
     0xFFC933},
    {"GoldenGauntlet", Fingers::Jointed, Cuff::Flared, Badge::Gem, 0xFFC21F, 0xFFF0A0, 0xF5A300, 0x9B3FFF,
     0xFF2450},
};

constexpr Vec3 PALM_RADII{0.47f, 0.48f, 0.25f};
// The joints count the stretches of a finger, so its path has one point more, five in all.
constexpr int FINGER_COUNT = 4, FINGER_JOINTS = 4;
// The spacing is less than a finger's thickness of 0.27, so neighbours overlap slightly and no gap
// shows between them.
constexpr float FINGER_RADIUS = 0.135f, FINGER_SPACING = 0.235f;
// A fist closes round an axis along x through this point.
constexpr Vec3 GRIP{0, 0.3f, 0.36f};
// The radius is that of the fingers' middle line. Less the finger's own 0.135 it leaves 0.205,
// which just clears a grip of radius 0.2, so a thicker finger or grip needs a larger curl.
constexpr float CURL_RADIUS = 0.34f, CURL_DEGREES = 215;
constexpr float WRIST_OUTWARDS_DEGREES = 36;

using Path = std::vector<Vec3>;

// Works out the middle line of one finger, from knuckle to tip. Finger 0 is the one next to the
// thumb.
Path FingerPath(int finger, Pose pose) {
    // Counts from the middle of the hand: -1.5, -0.5, 0.5 and 1.5 for the four fingers.
    const float across = static_cast<float>(finger) - (FINGER_COUNT - 1) / 2.f;
    // Open fingers fan out in x and differ in length. The shift of 0.3 makes the second the
    // longest: the lengths come to 0.62, 0.72, 0.66 and 0.56.
    const Vec3 reach{across * 0.17f, 0.74f - std::abs(across + 0.3f) * 0.1f, 0};
    Path path;
    for (int joint = 0; joint <= FINGER_JOINTS; ++joint) {
        const float along = static_cast<float>(joint) / FINGER_JOINTS;
        // Runs from -15 to 200 degrees. The finger starts beside the palm at z 0.03, passes over
        // the grip's axis about halfway, at y 0.64, and ends on its far side at z 0.68.
        const float angle = glm::radians(CURL_DEGREES * along - 15);
        const Vec3 curled = GRIP + Vec3{0, std::sin(angle), -std::cos(angle)} * CURL_RADIUS;
        const Vec3 straight = UP * 0.2f + reach * along;
        // The spacing applies to both poses, but only the open one adds the fan, so a fist's
        // fingers lie parallel.
        path.push_back(RIGHT * (across * FINGER_SPACING) + (pose == Pose::Fist ? curled : straight));
    }
    return path;
}

// In a fist the thumb swings forward to +z, past the side of the grip, instead of out to the left.
Path ThumbPath(Pose pose) {
    if (pose == Pose::Open) return {{-0.25f, -0.2f, 0}, {-0.55f, -0.03f, 0}, {-0.74f, 0.22f, 0}};
    return {{-0.25f, -0.2f, 0.05f}, {-0.42f, -0.14f, 0.42f}, {-0.5f, 0.1f, 0.72f}};
}

// The cone is made along y and laid along +z first, because the look rotation is what turns +z
// into the wanted direction. Its base is at the given point.
Shape Spike(Vec3 base, Vec3 direction, float radius, float length) {
    const Shape alongZ = Lathe({{radius, 0}, {0, length}}, 4).Turned({90, 0, 0});
    return alongZ.Turned(ToEuler(LookRotation(direction))).At(base);
}

// Builds the thumb as well as the fingers: number 0 is the thumb and 1 to 4 are the fingers. The
// number picks the rainbow's colour, so it must stay within those five.
Shape Finger(const Glove& glove, const Path& path, int finger) {
    constexpr uint32_t RAINBOW[] = {0xFF4D5E, 0xFF9A2B, 0xFFE14D, 0x2ED47A, 0x2D9CFF};
    const Color main = Color::Hex(glove.fingers == Fingers::Rainbow ? RAINBOW[finger] : glove.mainColor);
    const Color accent = Color::Hex(glove.accentColor);
    // The last stretch of the path gives the direction of a claw, so a path needs at least two
    // points, and the last two must differ.
    const Vec3 tip = path.back(), direction = glm::normalize(tip - path[path.size() - 2]);
    const bool hasOwnTip = glove.fingers == Fingers::Tipped || glove.fingers == Fingers::Jointed;

    // The ball at the tip is a little wider than the tube, so it covers the tube's end.
    Shape shape{Tube(path, FINGER_RADIUS, 5).Painted(main),
                Sphere(FINGER_RADIUS * 1.12f, 6).At(tip).Painted(hasOwnTip ? accent : main)};
    if (glove.fingers == Fingers::Jointed) {
        // The middle point is the third of a finger's five, or the second of the thumb's three.
        shape.Add(Sphere(FINGER_RADIUS * 1.3f, 4).At(path[path.size() / 2]).Painted(accent));
    }
    if (glove.fingers == Fingers::Clawed) shape.Add(Spike(tip, direction, 0.11f, 0.42f).Painted(accent));
    return shape;
}

Shape FourFingers(const Glove& glove, Pose pose) {
    // A mitten's closed pad is centred on the grip's axis and so swallows that part of the grip,
    // where separate fingers curl round it.
    if (glove.fingers == Fingers::Mitten) {
        const Shape pad = Sphere(1, 10).Painted(Color::Hex(glove.mainColor));
        return pose == Pose::Fist ? pad.Scaled({0.5f, 0.54f, 0.56f}).At(GRIP)
                                  : pad.Scaled({0.53f, 0.6f, 0.24f}).At({0.02f, 0.36f, 0});
    }
    Shape fingers;
    // Paths count the fingers from 0, but Finger keeps 0 for the thumb, hence the added one.
    for (int i = 0; i < FINGER_COUNT; ++i) fingers.Add(Finger(glove, FingerPath(i, pose), i + 1));
    return fingers;
}

// An open ring of the cuff, from its radius and height at the arm's end to those nearer the hand.
Shape Ring(Vec2 from, Vec2 to, Color color) {
    return Lathe({from, to}).Painted(color);
}

// A band that bulges in the middle: a radius of 0.42 and a half height of 0.13 narrow to about
// 0.33 at both edges.
Shape Roll(float radius, float y, float halfHeight, Color color) {
    const float inner = radius - halfHeight * 0.7f;
    return Lathe({{inner, y - halfHeight}, {radius, y}, {inner, y + halfHeight}}).Painted(color);
}

// Where the arm would go in.
Shape Opening(float radius, float y, Color cuffColor) {
    // Turned over so that it faces down the arm, away from the hand.
    return Disc(radius, 8).Turned({180, 0, 0}).At(UP * y).Painted(cuffColor.Darker(0.45f));
}

Shape CuffShape(const Glove& glove) {
    const Color color = Color::Hex(glove.cuffColor), trim = Color::Hex(glove.trimColor);
    // Used by the furry and spiked cuffs only, since the others bring rings or rolls of their own.
    const Shape wrist = Ring({0.34f, -0.75f}, {0.3f, -0.25f}, color);
    switch (glove.cuff) {
        case Cuff::Rolled:
            return {Roll(0.42f, -0.48f, 0.13f, trim), Roll(0.48f, -0.72f, 0.16f, color),
                    Opening(0.39f, -0.86f, color)};
        case Cuff::Flared:
            return {Ring({0.47f, -0.85f}, {0.28f, -0.3f}, color), Roll(0.54f, -0.9f, 0.1f, trim),
                    Opening(0.49f, -0.97f, color)};
        case Cuff::Striped:
            return {Ring({0.37f, -0.55f}, {0.3f, -0.3f}, color), Ring({0.39f, -0.74f}, {0.37f, -0.55f}, trim),
                    Ring({0.39f, -0.92f}, {0.39f, -0.74f}, color), Opening(0.39f, -0.92f, color)};
        case Cuff::Furry:
            // Seven balls of radius 0.21 on a circle of 0.33 have their centres about 0.29 apart,
            // so they overlap into a closed ring of fur.
            return {wrist, Sphere(0.21f, 5).At({0.33f, -0.68f, 0}).Around(7).Painted(trim),
                    Opening(0.34f, -0.78f, color)};
        case Cuff::Spiked:
            return {wrist, Roll(0.46f, -0.68f, 0.2f, color), Opening(0.34f, -0.86f, color),
                    Spike({0.38f, -0.68f, 0}, RIGHT, 0.13f, 0.34f).Around(8).Painted(trim)};
    }
    return {};
}

Shape Cutout(const std::vector<Vec2>& outline) {
    return Prism(outline, 0.12f);
}

// The lift is the distance towards the viewer, who looks from -z. Dots that lie on one another
// need different lifts, or they would share one plane and flicker.
Shape Dot(Vec2 at, float radius, float lift = 0.06f) {
    return Disc(radius, 8).Turned({-90, 0, 0}).At({at, -lift});
}

Shape Bar(Vec2 size) {
    return Quad(size).At({0, 0, -0.06f});
}

// About 0.5 across, facing -z.
Shape BadgeShape(const Glove& glove) {
    const Color color = Color::Hex(glove.badgeColor);
    const auto painted = [color](const Shape& shape) { return shape.Painted(color); };
    switch (glove.badge) {
        // Repeating starts at the first bar and goes right, so the row is moved back by one step
        // to centre it: -0.16, 0 and 0.16.
        case Badge::Seams: return painted(Bar({0.045f, 0.32f}).Repeated(3, RIGHT * 0.16f).At(RIGHT * -0.16f));
        case Badge::Bars: return painted(Bar({0.13f, 0.52f}).At(RIGHT * 0.11f).WithMirrorX());
        case Badge::Spots:
            return painted(
                {Dot({-0.16f, 0.12f}, 0.1f), Dot({0.15f, 0.14f}, 0.08f), Dot({0.02f, -0.13f}, 0.11f)});
        case Badge::Star: return painted(Cutout(StarOutline(0.3f, 0.14f)));
        case Badge::Heart:
            return painted(Cutout({{0, -0.25f},
                                   {0.26f, 0.04f},
                                   {0.23f, 0.19f},
                                   {0.1f, 0.22f},
                                   {0, 0.11f},
                                   {-0.1f, 0.22f},
                                   {-0.23f, 0.19f},
                                   {-0.26f, 0.04f}}));
        case Badge::Bolt:
            return painted(Cutout({{0.14f, 0.32f},
                                   {-0.2f, -0.05f},
                                   {-0.03f, -0.06f},
                                   {-0.12f, -0.32f},
                                   {0.2f, 0.08f},
                                   {0.04f, 0.08f}}));
        case Badge::Flame:
            return painted(Cutout({{-0.1f, -0.25f},
                                   {0.1f, -0.25f},
                                   {0.23f, -0.08f},
                                   {0.19f, 0.17f},
                                   {0.1f, 0.06f},
                                   {0, 0.32f},
                                   {-0.1f, 0.03f},
                                   {-0.2f, 0.12f},
                                   {-0.23f, -0.08f}}));
        case Badge::Gem: return painted(Sphere(0.25f, 6).Scaled({1, 1.15f, 0.65f}).Faceted());
        case Badge::Paw:
            // The mirror applies to the last dot only, which makes three toes above one pad.
            return painted(
                {Dot({0, -0.09f}, 0.16f), Dot({0, 0.2f}, 0.08f), Dot({0.19f, 0.11f}, 0.08f).WithMirrorX()});
        case Badge::Skull:
            // The eye sockets are painted apart from the rest and lifted by 0.075, in front of the
            // face at 0.06.
            return {painted({Dot({0, 0.05f}, 0.23f), Bar({0.24f, 0.16f}).At(UP * -0.19f)}),
                    Dot({0.095f, 0.03f}, 0.065f, 0.075f).WithMirrorX().Painted(Palette::INK)};
        case Badge::Eye:
            // Three discs stacked towards the viewer at 0.06, 0.075 and 0.09. Only the middle one
            // takes the badge's colour.
            return {Dot({}, 0.25f), painted(Dot({}, 0.17f, 0.075f)),
                    Dot({}, 0.07f, 0.09f).Painted(Palette::INK)};
        case Badge::Snowflake: {
            // The bar passes through the centre, so three of them, 60 degrees apart, make six
            // arms.
            const Shape arm = Bar({0.07f, 0.54f});
            return painted({arm, arm.Turned({0, 0, 60}), arm.Turned({0, 0, 120})});
        }
    }
    return {};
}

// Puts the whole hand together round the palm's centre. The badge's origin is at z -0.2, and flat
// badges lie 0.06 further out, at -0.26, just clear of the palm's back at -0.25. A thicker palm
// carries the badge along with it.
Shape GloveShape(const Glove& glove, Pose pose) {
    return {Sphere(1).Scaled(PALM_RADII).Painted(Color::Hex(glove.mainColor)), FourFingers(glove, pose),
            Finger(glove, ThumbPath(pose), 0), CuffShape(glove).Scaled({1, 1, 0.85f}),
            BadgeShape(glove).At({0, 0.02f, 0.05f - PALM_RADII.z})};
}

// Long enough to leave the picture wherever the runner is. It climbs a little towards the shoulder.
Shape Sleeve(const Glove& glove) {
    constexpr float WRIST_Y = -0.7f, CLIMB_DEGREES = 8;
    const Color cloth = Color::Hex(glove.cuffColor).Mixed(Palette::INK, 0.18f);
    // Made hanging straight down from the wrist, then turned about its upper end before it is
    // moved into place. Over a length of 11, the 8 degrees shift the far end by about 1.5 towards
    // the thumb's side, which is up once the fist is turned.
    const Shape sleeve{Lathe({{0.33f, -0.75f}, {0.32f, -0.4f}, {0.26f, 0}}).Painted(cloth),
                       Ring({0.34f, -0.95f}, {0.33f, -0.75f}, Color::Hex(glove.trimColor)),
                       Ring({0.36f, -11}, {0.34f, -0.95f}, cloth)};
    return sleeve.Turned({0, 0, -CLIMB_DEGREES}).At(UP * WRIST_Y);
}

// The grip's axis is moved to the origin before anything is turned, so the turns leave it there
// and only stand it upright.
Shape Fist(const Glove& glove, Side side) {
    // Thumb up, and the fingers forward.
    const Shape upright = Shape{GloveShape(glove, Pose::Fist), Sleeve(glove)}.At(-GRIP).Turned({0, -90, -90});
    // This turn is about the upright grip, so the grip stays put while the wrist swings round it.
    // The mirroring comes last, so that the left fist, turn included, is the exact mirror image of
    // the right one.
    return upright.Turned({0, -WRIST_OUTWARDS_DEGREES, 0}).Scaled({SignOf(side), 1, 1});
}

} // namespace

Mesh GloveMesh(int index, Side side) {
    const Glove& glove = EntryOrLast(GLOVES, index);
    // The side is part of the name because the two meshes are mirror images and cannot stand in
    // for each other.
    return SharedMesh(std::string{glove.name} + (side == Side::Left ? " left" : " right"),
                      [&] { return Fist(glove, side); });
}

std::vector<ItemVariable> GloveCatalogue() {
    std::vector<ItemVariable> items;
    // The loop has to go by reference. The model function keeps a reference to the row and may run
    // after this function has returned, when a copy made in the loop would be gone, while the rows
    // of GLOVES remain.
    for (const Glove& glove : GLOVES) {
        items.push_back(CatalogueItem(
            glove.name, [&glove] { return GloveShape(glove, Pose::Open); }, {0, 0, -12}, true));
    }
    return items;
}
