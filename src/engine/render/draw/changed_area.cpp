/*
 * Grows a box round every triangle that has a changed corner, comparing the two lists' vertices
 * byte by byte. If the lists differ in their batches, indices or number of vertices, it gives up
 * on a box and asks for the whole picture.
 */
#include "engine/render/draw/changed_area.h"

#include <cstring>

ChangedArea ChangedArea::Between(const DrawList& before, const DrawList& after) {
    ChangedArea area;
    const std::span<const DrawVertex> old = before.Vertices(), now = after.Vertices();
    // Past this check an index means the matching vertex in both lists, so the loops below may
    // read either with it.
    if (old.size() != now.size() || before.Batches() != after.Batches() ||
        before.Indices() != after.Indices()) {
        area.everything = true;
        return area;
    }
    std::vector<bool> differs(now.size());
    for (size_t i = 0; i < now.size(); ++i)
        differs[i] = std::memcmp(&old[i], &now[i], sizeof(DrawVertex)) != 0;

    // A vertex that has only changed its colour repaints all of its triangle, where it was and where it is.
    const std::vector<uint32_t>& indices = after.Indices();
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::span<const uint32_t> corners{&indices[first], 3};
        if (!differs[corners[0]] && !differs[corners[1]] && !differs[corners[2]]) continue;
        for (const uint32_t corner : corners) {
            for (const Vec3& position : {old[corner].position, now[corner].position}) {
                // The box starts inside out, so the first point sets both ends. If no triangle
                // differs it stays that way, which is what IsEmpty looks for.
                area.low = glm::min(area.low, Vec2{position});
                area.high = glm::max(area.high, Vec2{position});
            }
        }
    }
    return area;
}
