/*
 * Write gathers the opaque renderers in view as items, sorts them, and then writes outlines first
 * and items after. An outline is a mesh's hull pushed outwards along welded normals. Those normals
 * are kept in outwards from one Write to the next, while items is refilled each time.
 */
#include "engine/render/draw/solid_pass.h"

#include <algorithm>

#include "engine/render/draw/placed_mesh.h"
#include "engine/render/gl/sprite_store.h"

namespace {

// Vertices in the same cell of a grid this fine count as one point.
constexpr float WELDS_PER_UNIT = 2000;
constexpr float SMALLEST_GROUND_AREA = 60;

// An extent is half a size, hence the 4. Half sizes of 5 and 3 give 60, which counts as ground; 5
// and 2 give 40, which becomes 0.
float GroundArea(const Bounds& bounds) {
    const float area = 4 * bounds.extent.x * bounds.extent.z;
    return area >= SMALLEST_GROUND_AREA ? area : 0;
}

std::array<int, 3> WeldPoint(const Vertex& vertex) {
    const glm::ivec3 cell{glm::round(vertex.position * WELDS_PER_UNIT)};
    return {cell.x, cell.y, cell.z};
}

// One direction for all the vertices at a point, so that a hull does not split along sharp edges.
std::vector<Vec3> WeldedNormals(const MeshData& mesh) {
    // A new cell starts at zero, because the map value-initialises it.
    std::map<std::array<int, 3>, Vec3> sums;
    for (const Vertex& vertex : mesh.vertices) sums[WeldPoint(vertex)] += vertex.normal;
    std::vector<Vec3> normals;
    for (const Vertex& vertex : mesh.vertices) normals.push_back(sums[WeldPoint(vertex)]);
    return normals;
}

} // namespace

void SolidPass::Write(DrawList& list, const View& view) {
    const Frustum frustum{view};
    items.clear();
    for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
        if (renderer->transparent || !renderer->mesh) continue;
        const Bounds bounds = PlacedMesh::BoundsOf(*renderer);
        if (!frustum.Shows(bounds, renderer->drawDistance)) continue;
        const unsigned texture = renderer->texture ? sprites.OwnTexture(renderer->texture) : 0;
        const Layer layer = frustum.ReachesIntoFade(bounds) ? Layer::Distant : Layer::Solid;
        items.push_back({renderer, layer, texture, GroundArea(bounds)});
    }
    // Areas sort upwards, so everything with area 0 comes first, grouped by texture, and wide
    // ground follows within its layer.
    std::ranges::stable_sort(items, {}, [](const Item& item) {
        return std::tuple{item.layer, item.groundArea, item.texture};
    });

    MeshWriter writer{list, view.eye};
    // The keys are weak, so the cache keeps no mesh alive. Ordering by owner still holds once a
    // key has expired.
    std::erase_if(outwards, [](const auto& entry) { return entry.first.expired(); });
    list.Use({Layer::Solid});
    for (const Outline* outline : Outline::AllLive()) WriteOutline(writer, *outline, frustum);
    for (const Item& item : items) {
        list.Use({item.layer, item.texture ? Texturing::OwnTexture : Texturing::None, item.texture});
        PlacedMesh::Write(writer, *item.renderer, PlacedMesh::LookOf(*item.renderer));
    }
}

void SolidPass::WriteOutline(MeshWriter& writer, const Outline& outline, const Frustum& frustum) {
    if (outline.color.a <= 0) return;
    // A hull is solid, so it fades by growing thin.
    const float width = outline.width * std::min(outline.color.a, 1.f);
    for (const Ref<MeshRenderer>& renderer : outline.GetObject().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsLive() || renderer->transparent || !PlacedMesh::IsShown(*renderer, frustum))
            continue;
        writer.Place(renderer->GetObject().WorldMatrix(), {.color = outline.color});
        writer.AddHull(*renderer->mesh, OutwardsOf(renderer->mesh), width);
    }
}

// The reference stays good while other meshes are added, since map entries do not move. It ends
// when Write drops the expired mesh.
const std::vector<Vec3>& SolidPass::OutwardsOf(const Mesh& mesh) {
    const auto [entry, isNew] = outwards.try_emplace(mesh);
    if (isNew) entry->second = WeldedNormals(*mesh);
    return entry->second;
}
