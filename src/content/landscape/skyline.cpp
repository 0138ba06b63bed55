/*
 * Draws the backdrop as one shape on a flat sheet: clouds, then a tall pale range of hills, then a
 * lower and stronger one. Everything lies at the same z, so depth can't tell what covers what, and
 * the order in which the parts are added matters. The hills fade into the theme's horizon colour
 * at their feet and in the valley.
 */
#include "content/landscape/skyline.h"

#include <cmath>

namespace {

// It is painted on an upright sheet this far ahead, so that x and y are roughly degrees.
constexpr float DISTANCE = 57;
// Where the land has faded into the haze, out of which the hills rise.
constexpr float HAZE_Y = -11;
// The valley is flat up to 3.5 from the middle, and the hills have their full height from 12.5 on.
constexpr float HALF_WIDTH = 36, VALLEY_HALF_WIDTH = 3.5f, VALLEY_SLOPE_WIDTH = 9;
constexpr int COLUMNS = 72;

// A strip of 73 pairs of vertices, foot and crest, one unit apart.
Shape Hills(Color haze, Color color, float height, float phase) {
    Shape hills;
    for (uint32_t column = 0; column <= COLUMNS; ++column) {
        const float x = HALF_WIDTH * (2.f * column / COLUMNS - 1);
        // At x 8 this is half way up the slope: (8 - 3.5) / 9 gives 0.5, and so does smoothstep.
        const float rise = glm::smoothstep(0.f, VALLEY_SLOPE_WIDTH, std::abs(x) - VALLEY_HALF_WIDTH);
        // The weights add up to 1, so `top` stays between 0 and 1 and can serve as the mixing
        // ratio for the colour too.
        const float top =
            rise * (0.75f + 0.17f * std::sin(x * 0.47f + phase) + 0.08f * std::sin(x * 1.1f + phase * 3));
        hills.vertices.push_back({.position = {x, HAZE_Y, DISTANCE}, .color = haze});
        hills.vertices.push_back(
            {.position = {x, HAZE_Y + top * height, DISTANCE}, .color = haze.Mixed(color, top)});
        // Two triangles join each column to the one before it, which the first doesn't have.
        if (column == 0) continue;
        const uint32_t foot = column * 2;
        hills.indices.insert(hills.indices.end(), {foot - 2, foot - 1, foot + 1, foot - 2, foot + 1, foot});
    }
    return hills;
}

// Half discs on one flat base.
Shape Cloud(Color shade) {
    constexpr int SIDES = 8;
    constexpr Vec2 PUFFS[] = {{-1.9f, 0.9f}, {-0.6f, 1.55f}, {0.9f, 1.2f}, {2.1f, 0.7f}}; // x and radius
    Shape cloud;
    for (const Vec2& puff : PUFFS) {
        // Taken before the vertex is added, so it is that vertex's own index: 0 for the first
        // puff, 10 for the second, after a middle and nine rim points.
        const auto middle = static_cast<uint32_t>(cloud.vertices.size());
        cloud.vertices.push_back({.position = {puff.x, 0, 0}});
        for (uint32_t side = 0; side <= SIDES; ++side) {
            const float angle = PI * side / SIDES;
            cloud.vertices.push_back(
                {.position = {puff.x - std::cos(angle) * puff.y, std::sin(angle) * puff.y, 0}});
            if (side > 0)
                cloud.indices.insert(cloud.indices.end(), {middle, middle + side, middle + side + 1});
        }
    }
    return cloud.Graded(shade, Color::WHITE);
}

} // namespace

Shape Skyline(const Theme& theme) {
    constexpr Vec3 CLOUDS[] = {{-14, -2.4f, 1.2f}, {9, -3.2f, 0.8f}, {18, -0.8f, 1.3f}, {-4, 0.6f, 0.9f},
                               {-17, 5, 1.5f},     {7, 6.5f, 1.6f},  {-6, 12, 1.8f}}; // x, y and size
    Shape skyline;
    for (const Vec3& cloud : CLOUDS) {
        skyline.Add(Cloud(theme.horizon.Lighter(0.4f)).Scaled(cloud.z).At({cloud.x, cloud.y, DISTANCE}));
    }
    skyline.Add(Hills(theme.horizon, theme.horizon.Mixed(theme.hills, 0.55f), 8.5f, 0));
    // Another phase, so that the crests of the two ranges don't line up.
    skyline.Add(Hills(theme.horizon, theme.horizon.Mixed(theme.hills, 0.8f), 5, 2.4f));
    return skyline;
}
