#pragma once

#include "content/kit/parts.h"
#include "content/palette.h"

// The measures and colours of the peg board's cabinet, and what its parts are put together from. It
// stands in its section's x-y plane, where the coins fall, and is seen from +z: +x is on the left.
namespace Cabinet {

inline constexpr float HALF_WIDTH = 10.3f, BOARD_HALF_WIDTH = 8.1f;
inline constexpr float BACK_Z = -1;

// From the bottom up, which is far enough down for the tallest screen.
inline constexpr float BODY_BOTTOM = -15;
inline constexpr float UPGRADE_BOX_HALF_WIDTH = 6.4f, UPGRADE_BOX_TOP = 6.2f;
inline constexpr float BOARD_BOTTOM = 7.3f, BOARD_SLOTS_Y = 9.4f, BOARD_TOP = 24.4f;
inline constexpr float END_BOX_FLOOR = 25, END_BOX_TOP = 31;

inline constexpr int BOARD_SLOT_COUNT = 6;
inline constexpr float SLOT_PITCH = 2 * BOARD_HALF_WIDTH / BOARD_SLOT_COUNT;
// Of the pipe on the +x side; the other is its mirror image.
inline constexpr Vec3 PIPE_MOUTH{7.05f, 15.8f, 0};

inline constexpr Color BODY = Color::Hex(0xFF4F7B), TRIM = Palette::MONEY;
inline constexpr Color DEEP = Color::Hex(0x241A6E), BRIGHT = Color::Hex(0x6B45E6);

// The sun stands high, which leaves upright faces dull. This shades them as if they leant back.
Shape Sunlit(Shape shape);
// A flat rectangle that faces the player.
Shape Pane(Vec2 size, Vec3 center);
// A rounded bar between two points of the coins' plane, reaching from the back to just before it.
Shape Beam(Vec2 from, Vec2 to, float thickness);
// Wedges in two tones from the middle of a rectangle to its edge, `middle` there and `edge` outside.
Shape Sunburst(Vec2 size, Vec3 center, Color middle, Color edge);
// Two slanting streaks of light, as on a pane of that size.
Shape Glints(Vec2 size, Vec3 center);

// These face the player.
Text& AddLabel(Object& parent, std::string text, float size, Vec3 position, float maxWidth = 0);
Image& AddPicture(Object& parent, Sprite sprite, Vec2 size, Vec3 position, Color color = Color::WHITE);

// In front of the coins. Its colours' alpha says how much it hides.
void AddGlass(Object& parent, Mesh mesh);
// A row of lamps at these points, of which every other one is bright in turn.
void AddLamps(Object& parent, const std::string& name, const std::vector<Vec3>& points);

// It stops coins, and shows nothing.
Object& AddWall(Object& parent, Vec2 from, Vec2 to, float thickness);
// One such wall and its mirror image.
void AddWallPair(Object& parent, Vec2 from, Vec2 to, float thickness);

} // namespace Cabinet
