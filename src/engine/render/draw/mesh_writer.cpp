/*
 * Transforms meshes into a draw list and sorts out which triangles to keep by the side they turn
 * to the eye. Place has to come before any of the adding methods, since it sets the axes, the look
 * and the eye's place that they all read. A whole mesh shares its vertices between triangles, a
 * part-filled one is clipped triangle by triangle, and a hull keeps just the faces that the others
 * would drop.
 */
#include "engine/render/draw/mesh_writer.h"

#include "engine/render/bitmap.h"

namespace {

constexpr uint32_t NOT_WRITTEN = UINT32_MAX;

inline Vec3 Facing(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(b - a, c - a);
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::mix(from.normal, to.normal, t),
            glm::mix(from.uv, to.uv, t), from.color.Mixed(to.color, t)};
}

} // namespace

void MeshWriter::Place(const Mat4& toWorld, const Look& newLook) {
    look = newLook;
    axes = toWorld;
    origin = toWorld[3];
    // The cofactors keep normals upright under any scale, and invert the axes but for a factor.
    normalAxes = {glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])};
    // A vector times `normalAxes` is the inverse transform times the determinant, and the
    // determinant is kept as w. With all axes scaled by 2, an eye 6 units off along x gives 6 * 4
    // = 24 and w = 8, which stands for 24 / 8 = 3 in the mesh's space.
    localEye = {(eye - origin) * normalAxes, glm::dot(axes[0], normalAxes[0])};
}

void MeshWriter::Add(const MeshData& mesh) {
    // Reset for each mesh, since the numbers in it hold for one mesh at one place.
    written.assign(mesh.vertices.size(), NOT_WRITTEN);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t* corners = &mesh.indices[i];
        if (!FacesEye(mesh, corners)) continue;
        const uint32_t a = AddVertexOnce(mesh, corners[0]), b = AddVertexOnce(mesh, corners[1]);
        list.AddTriangle(a, b, AddVertexOnce(mesh, corners[2]));
    }
}

void MeshWriter::AddFilled(const MeshData& mesh, float share, Color emptyColor) {
    // In the mesh's own space, so the cut tilts with the object. Bounds from 1 to 5 and a share of
    // 0.25 put it at 2.
    const float level = glm::mix(mesh.boundsMin.y, mesh.boundsMax.y, share);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t* corners = &mesh.indices[i];
        if (!FacesEye(mesh, corners)) continue;
        const Triangle triangle{mesh.vertices[corners[0]], mesh.vertices[corners[1]],
                                mesh.vertices[corners[2]]};
        AddPart(triangle, level, std::nullopt);
        AddPart(triangle, level, emptyColor.WithAlpha(emptyColor.a * look.color.a));
    }
}

void MeshWriter::AddHull(const MeshData& mesh, std::span<const Vec3> outwards, float width) {
    const uint32_t first = list.NextVertex();
    const glm::vec4 color = Premultiplied(look.color.WithAlpha(1));
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Brought to unit length after the transform, so the rim is `width` thick in world units
        // at any scale of the object.
        const Vec3 swelling = DirectionOrZero(normalAxes * outwards[i]) * width;
        list.AddVertex({origin + axes * mesh.vertices[i].position + swelling, color});
    }
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = first + mesh.indices[i], b = first + mesh.indices[i + 1],
                       c = first + mesh.indices[i + 2];
        // Taken once all vertices are in, because adding one may move their storage.
        const std::span<const DrawVertex> placed = list.Vertices();
        const Vec3 facing = Facing(placed[a].position, placed[b].position, placed[c].position);
        // The opposite sign to FacesEye, and tested on the swollen corners in the world.
        if (glm::dot(facing, eye - placed[a].position) < 0) list.AddTriangle(a, b, c);
    }
}

inline void MeshWriter::AddVertex(const Vertex& vertex, Color color) {
    list.AddVertex(
        {.position = origin + axes * vertex.position,
         .color = look.transparent ? Premultiplied(color) : glm::vec4{color.r, color.g, color.b, 1},
         .uv = vertex.uv * look.uvScale + look.uvOffset,
         .normal = look.lit ? normalAxes * vertex.normal : Vec3{},
         .gloss = look.gloss});
}

inline uint32_t MeshWriter::AddVertexOnce(const MeshData& mesh, uint32_t index) {
    if (written[index] == NOT_WRITTEN) {
        written[index] = list.NextVertex();
        AddVertex(mesh.vertices[index], mesh.vertices[index].color * look.color);
    }
    return written[index];
}

inline bool MeshWriter::FacesEye(const MeshData& mesh, const uint32_t* corners) const {
    const Vec3 a = mesh.vertices[corners[0]].position;
    const Vec3 facing = Facing(a, mesh.vertices[corners[1]].position, mesh.vertices[corners[2]].position);
    // Multiplying the corner by w spares a division that a flattened mesh would break. As w is
    // negative for a mirrored mesh, the sign comes out the same as in the world.
    return glm::dot(facing, Vec3{localEye} - a * localEye.w) > 0;
}

// The part of the triangle that is above the level if `colorAbove` is given, or else the part below.
void MeshWriter::AddPart(const Triangle& triangle, float level, std::optional<Color> colorAbove) {
    // A corner exactly on the level counts as above it.
    const auto isKept = [&](const Vertex& v) { return (v.position.y >= level) == colorAbove.has_value(); };
    const auto add = [&](const Vertex& v) { AddVertex(v, colorAbove.value_or(v.color * look.color)); };
    const uint32_t first = list.NextVertex();
    // Goes round the edges and adds a corner wherever one crosses the level, so each part has 0, 3
    // or 4 corners in their old order. Heights of 0, 0 and 4 cut at 1 leave four corners below and
    // three above. The division is sound, as the ends of a crossing edge differ in height.
    for (size_t i = 0; i < triangle.size(); ++i) {
        const Vertex &from = triangle[i], &to = triangle[(i + 1) % triangle.size()];
        if (isKept(from)) add(from);
        if (isKept(from) != isKept(to)) {
            add(Between(from, to, (level - from.position.y) / (to.position.y - from.position.y)));
        }
    }
    list.ClosePolygon(first);
}
