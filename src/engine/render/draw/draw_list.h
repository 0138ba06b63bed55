#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "engine/math.h"

// A corner of a triangle, ready to be drawn: in the world, or in screen units.
struct DrawVertex {
    Vec3 position;
    // Premultiplied. With no alpha it adds to what is behind.
    glm::vec4 color;
    Vec2 uv;
    // Of any length. Without one the vertex is unlit.
    Vec3 normal;
    float gloss = 0;
    // What is read from the atlas is multiplied by x, and y is added.
    Vec2 ramp{1, 0};
};

// So that vertices compare as bytes.
static_assert(sizeof(DrawVertex) == 15 * sizeof(float));

enum class Layer {
    // Behind all that is drawn later.
    Sky,
    // Hides what is behind it.
    Solid,
    // The same, but so far off that it may be fading, and therefore blended.
    Distant,
    // Blended, and hidden by what is solid.
    Transparent,
    // Blended over all of the world.
    OnTop,
    Screen,
};

enum class Texturing { None, OwnTexture, Atlas };

// All that triangles must have in common to be drawn in one call.
struct Material {
    Layer layer = Layer::Solid;
    Texturing texturing = Texturing::None;
    unsigned texture = 0;

    bool operator==(const Material&) const = default;
};

// Triangles in the order they are to be drawn. All meshes are merged into one of these anew in each
// frame, so that even unlike ones share a draw call, and none leaves anything on the GL side to free.
class DrawList {
public:
    struct Batch {
        Material material;
        size_t firstIndex;

        bool operator==(const Batch&) const = default;
    };

    // For the triangles added from now on.
    void Use(Material material) {
        if (!batches.empty() && batches.back().firstIndex == indices.size()) batches.pop_back();
        if (batches.empty() || batches.back().material != material)
            batches.push_back({material, indices.size()});
    }

    uint32_t NextVertex() const { return static_cast<uint32_t>(vertexCount); }

    void AddVertex(const DrawVertex& vertex) {
        if (vertexCount == vertices.size()) Grow();
        vertices[vertexCount++] = vertex;
    }

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }

    // Joins the vertices from `first` on, which go round a convex polygon.
    void ClosePolygon(uint32_t first) {
        for (uint32_t last = first + 2; last < NextVertex(); ++last) AddTriangle(first, last - 1, last);
    }

    void Clear() {
        vertexCount = 0;
        indices.clear();
        batches.clear();
    }

    // Whether both draw the same triangles in the same way.
    bool operator==(const DrawList& other) const {
        return vertexCount == other.vertexCount && batches == other.batches && indices == other.indices &&
               (vertexCount == 0 ||
                std::memcmp(vertices.data(), other.vertices.data(), vertexCount * sizeof(DrawVertex)) == 0);
    }

    std::span<const DrawVertex> Vertices() const { return {vertices.data(), vertexCount}; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    void Grow() { vertices.resize(2 * vertices.size() + 1); }

    // Counted by hand: push_back would build each vertex on the stack and then copy it, at twice the cost.
    std::vector<DrawVertex> vertices;
    size_t vertexCount = 0;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

// The corners of a quad as shares of its size, clockwise from the bottom left.
inline constexpr std::array<Vec2, 4> QUAD_CORNERS{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

inline Vec3 DirectionOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}
