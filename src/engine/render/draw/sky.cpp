#include "engine/render/draw/sky.h"

#include "engine/render/bitmap.h"
#include "engine/render/draw/draw_list.h"
#include "engine/render/draw/view.h"

namespace {

struct Ring {
    float degreesUp, zenithShare;
};

// The run camera looks down and sees only the lowest of the sky, so the blue comes early.
constexpr std::array<Ring, 7> RINGS{
    {{0, 0}, {1.5f, 0.1f}, {5, 0.45f}, {9, 0.7f}, {15, 0.9f}, {25, 1}, {90, 1}}};
constexpr uint32_t SIDES = 16;
// Between the near plane and the fog.
constexpr float RADIUS = 2;

} // namespace

void WriteSky(DrawList& list, const View& view) {
    list.Use({Layer::Sky});
    const uint32_t first = list.NextVertex();
    for (const Ring& ring : RINGS) {
        const Color color = view.atmosphere.horizon.Mixed(view.atmosphere.zenith, ring.zenithShare);
        const float up = glm::radians(ring.degreesUp);
        for (uint32_t side = 0; side < SIDES; ++side) {
            const float round = 2 * PI * side / SIDES;
            const Vec3 direction{std::sin(round) * std::cos(up), std::sin(up),
                                 std::cos(round) * std::cos(up)};
            list.AddVertex({view.eye + direction * RADIUS, Premultiplied(color)});
        }
    }
    for (uint32_t ring = first; ring + SIDES < list.NextVertex(); ring += SIDES) {
        for (uint32_t side = 0; side < SIDES; ++side) {
            const uint32_t left = ring + side, right = ring + (side + 1) % SIDES;
            list.AddTriangle(left, left + SIDES, right + SIDES);
            list.AddTriangle(left, right + SIDES, right);
        }
    }
}
