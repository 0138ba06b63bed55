#include "engine/render/draw/mesh_writer.h"

#include "engine/render/bitmap.h"

namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::mix(from.normal, to.normal, t),
            glm::mix(from.uv, to.uv, t), from.color.Mixed(to.color, t)};
}

} // namespace

MeshWriter::MeshWriter(DrawList& list, const Mat4& toWorld, const Look& look)
    : list(list), axes(toWorld), origin(toWorld[3]), look(look) {
    // The cofactors keep normals upright under any scale, and need no division by one that may be zero.
    if (look.lit) {
        normalAxes = {glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                      glm::cross(axes[0], axes[1])};
    }
}

void MeshWriter::Add(const MeshData& mesh) {
    const uint32_t first = list.NextVertex();
    for (const Vertex& vertex : mesh.vertices) list.AddVertex(Placed(vertex, vertex.color * look.color));
    const DrawVertex* placed = list.Vertices().data() + first;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (IsHidden(placed[a].position, placed[b].position, placed[c].position)) continue;
        list.AddTriangle(first + a, first + b, first + c);
    }
}

void MeshWriter::AddFilled(const MeshData& mesh, float share, Color emptyColor) {
    const float level = glm::mix(mesh.boundsMin.y, mesh.boundsMax.y, share);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Triangle triangle{mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                                mesh.vertices[mesh.indices[i + 2]]};
        const auto& [a, b, c] = triangle;
        if (IsHidden(origin + axes * a.position, origin + axes * b.position, origin + axes * c.position))
            continue;
        AddPart(triangle, level, std::nullopt);
        AddPart(triangle, level, emptyColor.WithAlpha(emptyColor.a * look.color.a));
    }
}

void MeshWriter::AddHull(const MeshData& mesh, std::span<const Vec3> outwards, float width) {
    const uint32_t first = list.NextVertex();
    const glm::vec4 color = Premultiplied(look.color.WithAlpha(1));
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 away = normalAxes * outwards[i];
        const float length = glm::length(away);
        const Vec3 swelling = length > 0 ? away * (width / length) : Vec3{};
        list.AddVertex({origin + axes * mesh.vertices[i].position + swelling, color});
    }
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        list.AddTriangle(first + mesh.indices[i], first + mesh.indices[i + 2], first + mesh.indices[i + 1]);
    }
}

inline DrawVertex MeshWriter::Placed(const Vertex& vertex, Color color) const {
    return {.position = origin + axes * vertex.position,
            .color = look.seenThroughFrom ? Premultiplied(color) : glm::vec4{color.r, color.g, color.b, 1},
            .uv = vertex.uv * look.uvScale + look.uvOffset,
            .normal = normalAxes * vertex.normal,
            .gloss = look.gloss};
}

inline bool MeshWriter::IsHidden(Vec3 a, Vec3 b, Vec3 c) const {
    return look.seenThroughFrom && glm::dot(glm::cross(b - a, c - a), *look.seenThroughFrom - a) <= 0;
}

// The part of the triangle that is above the level if `colorAbove` is given, or else the part below.
void MeshWriter::AddPart(const Triangle& triangle, float level, std::optional<Color> colorAbove) {
    const auto isKept = [&](const Vertex& v) { return (v.position.y >= level) == colorAbove.has_value(); };
    const auto add = [&](const Vertex& v) {
        list.AddVertex(Placed(v, colorAbove.value_or(v.color * look.color)));
    };
    const uint32_t first = list.NextVertex();
    for (size_t i = 0; i < triangle.size(); ++i) {
        const Vertex &from = triangle[i], &to = triangle[(i + 1) % triangle.size()];
        if (isKept(from)) add(from);
        if (isKept(from) != isKept(to)) {
            add(Between(from, to, (level - from.position.y) / (to.position.y - from.position.y)));
        }
    }
    list.ClosePolygon(first);
}
