/*
 * Draws the multiplier gauge and places its texts and needle about one pivot far below the visible
 * arc. The face is painted pixel by pixel: PaintFace turns a pixel into an angle and a radius, Arc
 * measures how deep that lies inside a shape, and Coverage turns the depth into a soft edge. The
 * place count and angles come from LevelCompletedPanel, so that the picture and the panel's
 * reading of the needle use the same numbers.
 */
#include "content/screens/multiplier_dial.h"

#include <cmath>

#include "ui/level_completed/level_completed_panel.h"

using namespace Ui;

namespace {

constexpr int PLACE_COUNT = LevelCompletedPanel::PLACE_COUNT;
constexpr float PLACE_DEGREES = LevelCompletedPanel::PLACE_DEGREES,
                SWING_DEGREES = LevelCompletedPanel::SWING_DEGREES;

// All are measured from the needle's pivot, which lies far below the dial.
constexpr float PLATE_INNER = 440, RAIL = 492, BAR_INNER = 565, BAR_OUTER = 705, PLATE_OUTER = 730;
constexpr float PLATE_MARGIN = 24, OUTLINE = 6;
constexpr Vec2 FACE_SIZE{880, 390}, NEEDLE_SIZE{72, 144};
// Both ways this is about 0.55 pixels per unit. Coverage takes its scale from the width alone, so
// keep the proportions of FACE_SIZE.
constexpr int FACE_PIXELS_ACROSS = 484, FACE_PIXELS_UP = 214;

// From the ends to the middle.
constexpr Color BAR_COLORS[] = {Palette::MONEY, Palette::ORANGE, Color::Hex(0xFF4D7E)};

float AngleOf(int place) {
    // Positive angles lean left: with five places, the whole-number half is 2 and place 0 stands
    // two places left of the middle.
    return static_cast<float>(PLACE_COUNT / 2 - place) * PLACE_DEGREES;
}

// A piece of a ring about the pivot, with rounded corners.
struct Arc {
    // Angles are in degrees, and the rest in screen units.
    float middleAngle, halfAngle, inner, outer, corner;

    // How far inside its edge a point lies; negative outside.
    float Depth(float angle, float radius) const {
        // Measures how far the point is past the side and past the nearer rim, both shifted by the
        // corner radius. Multiplying by the radius turns an angle into a length along the arc.
        const Vec2 beyond{glm::radians(std::abs(angle - middleAngle) - halfAngle) * radius + corner,
                          std::max(inner - radius, radius - outer) + corner};
        // The length rounds the corners, and the last term counts on inside them. In the middle of
        // a bar, 70 from either rim with a corner of 24, beyond.y is -46 and the depth 24 + 46 =
        // 70.
        return corner - glm::length(glm::max(beyond, 0.f)) - std::min(std::max(beyond.x, beyond.y), 0.f);
    }
};

float Coverage(float depth) {
    // An edge is spread over one pixel: half covered at depth 0, and fully from about 0.9 units
    // inside.
    return Clamp(0.5f + depth * FACE_PIXELS_ACROSS / FACE_SIZE.x, 0, 1);
}

Color PaintBar(Color plate, float angle, float radius) {
    constexpr float LIP = 16;
    // The plate reaches a little past the swing, where the quotient leaves the range; the clamp
    // gives such points to the end bars.
    const int place = std::clamp(ToInt((SWING_DEGREES - angle) / PLACE_DEGREES), 0, PLACE_COUNT - 1);
    // Mirrors the colours about the middle: five places take 0, 1, 2, 1, 0.
    const Color color = BAR_COLORS[std::min(place, PLACE_COUNT - 1 - place)];
    const float depth = Arc{AngleOf(place), PLACE_DEGREES / 2, BAR_INNER, BAR_OUTER, 24}.Depth(angle, radius);
    const Color face = color.Darker(0.25f).Mixed(color, Coverage(radius - BAR_INNER - LIP));
    // Ink covers 3 units to either side of the bar's edge, and the face starts inside that.
    return plate.Mixed(Palette::INK, Coverage(depth + OUTLINE / 2))
        .Mixed(face, Coverage(depth - OUTLINE / 2));
}

Color PaintFace(Vec2 share) {
    // Puts the origin at the pivot: the picture's top is 730 above it and its bottom 340, so the
    // radius below cannot be zero.
    const Vec2 point{(share.x - 0.5f) * FACE_SIZE.x, PLATE_OUTER - (1 - share.y) * FACE_SIZE.y};
    const float angle = glm::degrees(std::atan2(-point.x, point.y)), radius = glm::length(point);
    // The margin is a length, so it takes a wider angle near the pivot; this keeps the plate's
    // sides evenly clear of the bars.
    const float halfAngle = SWING_DEGREES + glm::degrees(PLATE_MARGIN / radius);
    const float depth = Arc{0, halfAngle, PLATE_INNER, PLATE_OUTER - 2, 44}.Depth(angle, radius);
    const float railDepth = Arc{0, SWING_DEGREES, RAIL - 9, RAIL + 9, 9}.Depth(angle, radius);
    const Color plate = PLAIN.Mixed(CARD, Coverage(depth - OUTLINE)).Mixed(Palette::INK, Coverage(railDepth));
    return PaintBar(plate, angle, radius).WithAlpha(Coverage(depth));
}

} // namespace

void AddMultiplierDial(LevelCompletedPanel& panel, Object& parent, Spot apex) {
    // From the top of the arc down to the pivot: an apex at -20 puts it at -750.
    apex.offset.y -= PLATE_OUTER;
    Object& pivot = AddBox(parent, "Dial", {}, apex);
    const Sprite face = Sprite::Painted("dial", FACE_PIXELS_ACROSS, FACE_PIXELS_UP, PaintFace);
    AddImage(pivot, "Face", face, FACE_SIZE, {{0, PLATE_OUTER - FACE_SIZE.y / 2}});

    for (int place = 0; place < PLACE_COUNT; ++place) {
        // Turning a zero-sized box at the pivot carries its text round the arc and tilts it to
        // match.
        Object& spoke = AddBox(pivot, "Place", {}).SetLocalEuler({0, 0, AngleOf(place)});
        // This comes to 643, the middle of the bar's face above its 16-unit lip.
        panel.barMultiplierTexts[place] = AddText(spoke, "", 72, {{0, (BAR_INNER + BAR_OUTER) / 2 + 8}}, 130);
    }
    // Sits at the pivot, so turning this object swings the needle along the rail.
    panel.pointerParent = AddBox(pivot, "Pointer", {});
    // Its hub rides on the rail.
    AddImage(*panel.pointerParent, "Needle", Sprite::Icon("needle"), NEEDLE_SIZE, {{0, RAIL + 40}});
}
