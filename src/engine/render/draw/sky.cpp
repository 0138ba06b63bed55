/*
 * Draws the sky as a small dome round the eye, shaded from the horizon's colour to the zenith's,
 * with the skyline, if there is one, on top. The dome moves with the eye, so only directions
 * matter and its small radius doesn't show. The layer is chosen before anything is added, and the
 * gradient goes first because the list is drawn in order.
 */
#include "engine/render/draw/sky.h"

#include "engine/render/bitmap.h"
#include "engine/render/draw/draw_list.h"
#include "engine/render/draw/view.h"

namespace {

// A circle of vertices at one height above eye level; a `zenithShare` of 0 gives the horizon's
// colour and 1 the zenith's.
struct Ring {
    float degreesUp, zenithShare;
};

// Seen from above, the ground is lost in the fog well below eye level, and there the sky begins.
constexpr std::array<Ring, 7> RINGS{
    {{-7, 0}, {-4.5f, 0.12f}, {-1, 0.45f}, {3, 0.75f}, {9, 0.93f}, {20, 1}, {90, 1}}};
constexpr uint32_t SIDES = 16;
// Between the near plane and the fog.
constexpr float RADIUS = 2;

void WriteGradient(DrawList& list, const View& view) {
    const uint32_t first = list.NextVertex();
    for (const Ring& ring : RINGS) {
        const Color color = view.atmosphere.horizon.Mixed(view.atmosphere.zenith, ring.zenithShare);
        const float up = glm::radians(ring.degreesUp);
        for (uint32_t side = 0; side < SIDES; ++side) {
            const float round = 2 * PI * side / SIDES;
            // A unit vector: side 4 of 16 is a quarter turn, which points along x. At 90 degrees
            // up the whole ring meets in one point and closes the dome.
            const Vec3 direction{std::sin(round) * std::cos(up), std::sin(up),
                                 std::cos(round) * std::cos(up)};
            list.AddVertex({view.eye + direction * RADIUS, Premultiplied(color)});
        }
    }
    // Joins each ring to the next one up, so the last ring starts no band. Seven rings make six
    // bands of 16 quads.
    for (uint32_t ring = first; ring + SIDES < list.NextVertex(); ring += SIDES) {
        for (uint32_t side = 0; side < SIDES; ++side) {
            // The remainder joins the last side to side 0 and closes the circle.
            const uint32_t left = ring + side, right = ring + (side + 1) % SIDES;
            list.AddTriangle(left, left + SIDES, right + SIDES);
            list.AddTriangle(left, right + SIDES, right);
        }
    }
}

void WriteSkyline(DrawList& list, const View& view, const MeshData& skyline) {
    const uint32_t first = list.NextVertex();
    for (const Vertex& vertex : skyline.vertices) {
        // Only the direction of a skyline vertex counts, not its distance, so none may lie at the
        // origin.
        list.AddVertex({view.eye + glm::normalize(vertex.position) * RADIUS, Premultiplied(vertex.color)});
    }
    const std::vector<uint32_t>& indices = skyline.indices;
    for (size_t i = 0; i < indices.size(); i += 3) {
        list.AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
}

} // namespace

void WriteSky(DrawList& list, const View& view) {
    list.Use({Layer::Sky});
    WriteGradient(list, view);
    if (view.atmosphere.skyline) WriteSkyline(list, view, *view.atmosphere.skyline);
}
