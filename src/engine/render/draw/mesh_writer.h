#pragma once

#include <optional>
#include <span>

#include "engine/render/draw/draw_list.h"
#include "engine/render/mesh.h"

// Puts a mesh into a draw list, at one pose and with one look.
class MeshWriter {
public:
    struct Look {
        Color color = Color::WHITE;
        bool lit = true;
        float gloss = 0;
        Vec2 uvOffset, uvScale{1};
        // Set for a transparent mesh: it keeps its alpha, and loses the faces that are turned from here.
        std::optional<Vec3> seenThroughFrom;
    };

    MeshWriter(DrawList& list, const Mat4& toWorld, const Look& look);

    void Add(const MeshData& mesh);
    // The mesh is cut at `share` of its height, and what is above takes `emptyColor`.
    void AddFilled(const MeshData& mesh, float share, Color emptyColor);
    // The mesh swollen by `width` along `outwards` (one for each vertex) and inside out: it shows as a rim.
    void AddHull(const MeshData& mesh, std::span<const Vec3> outwards, float width);

private:
    using Triangle = std::array<Vertex, 3>;

    DrawVertex Placed(const Vertex& vertex, Color color) const;
    bool IsHidden(Vec3 a, Vec3 b, Vec3 c) const;
    void AddPart(const Triangle& triangle, float level, std::optional<Color> colorAbove);

    DrawList& list;
    glm::mat3 axes, normalAxes{0};
    Vec3 origin;
    Look look;
};
