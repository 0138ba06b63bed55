#pragma once

#include <optional>

#include "engine/render/draw/draw_list.h"
#include "engine/render/mesh.h"

// Puts meshes into a draw list. Faces that are turned from the eye are dropped here, with the vertices
// that only they use: without a GPU that costs far less than letting GL find them.
class MeshWriter {
public:
    struct Look {
        Color color = Color::WHITE;
        bool transparent = false;
        bool lit = true;
        float gloss = 0;
        Vec2 uvOffset, uvScale{1};
    };

    MeshWriter(DrawList& list, Vec3 eye) : list(list), eye(eye) {}

    // For what is added from now on.
    void Place(const Mat4& toWorld, const Look& newLook);

    void Add(const MeshData& mesh);
    // The mesh is cut at `share` of its height, and what is above takes `emptyColor`.
    void AddFilled(const MeshData& mesh, float share, Color emptyColor);
    // The back of the mesh, swollen by `width` along `outwards` (one for each vertex): it shows as a rim.
    void AddHull(const MeshData& mesh, std::span<const Vec3> outwards, float width);

private:
    using Triangle = std::array<Vertex, 3>;

    void AddVertex(const Vertex& vertex, Color color);
    uint32_t AddVertexOnce(const MeshData& mesh, uint32_t index);
    bool FacesEye(const MeshData& mesh, const uint32_t* corners) const;
    void AddPart(const Triangle& triangle, float level, std::optional<Color> colorAbove);

    DrawList& list;
    Vec3 eye;

    Look look;
    glm::mat3 axes, normalAxes;
    Vec3 origin;
    // The eye in the mesh's own space is xyz / w, which stays usable when a scale is zero.
    glm::vec4 localEye;
    // For each vertex of the mesh, where it went in the list.
    std::vector<uint32_t> written;
};
