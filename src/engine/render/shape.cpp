/*
 * Builds triangle models as plain lists of vertices and indices. Each change works on a copy, so a
 * chain of calls leaves the shape it began with untouched; only Add alters its own object. Three
 * indices in a row make one triangle, which Scaled and Faceted rely on. Build copies the lists
 * into a shared mesh, together with their bounds.
 */
#include "engine/render/shape.h"

#include <limits>

namespace {

struct Bounds {
    Vec3 low, high;
};

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds.low = glm::min(bounds.low, vertex.position);
        bounds.high = glm::max(bounds.high, vertex.position);
    }
    return bounds;
}

// A direction too short to divide by its length gives the fallback, not infinities or NaN.
Vec3 NormalizedOr(Vec3 direction, Vec3 fallback) {
    const float length = glm::length(direction);
    return length > std::numeric_limits<float>::min() ? direction / length : fallback;
}

template <class Change>
Shape WithEachVertex(Shape shape, Change change) {
    for (Vertex& vertex : shape.vertices) change(vertex);
    return shape;
}

} // namespace

Shape::Shape(std::initializer_list<Shape> parts) {
    for (const Shape& part : parts) Add(part);
}

Shape& Shape::Add(const Shape& part) {
    // A vector's own elements cannot be inserted into it by iterator, so a copy is added instead.
    if (&part == this) return Add(At({}));
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
    // A part's indices count from its own first vertex: added to a shape of 4 vertices, 0, 1, 2
    // become 4, 5, 6.
    for (uint32_t index : part.indices) indices.push_back(first + index);
    return *this;
}

Shape Shape::At(Vec3 offset) const {
    return WithEachVertex(*this, [&](Vertex& vertex) { vertex.position += offset; });
}

Shape Shape::Turned(Vec3 degrees) const {
    const Quat rotation = FromEuler(degrees);
    return WithEachVertex(*this, [&](Vertex& vertex) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    });
}

Shape Shape::Scaled(Vec3 factors) const {
    const bool mirrors = factors.x * factors.y * factors.z < 0;
    // In proportion to 1 / factors, but also defined where one of them is 0.
    const Vec3 normalFactors =
        Vec3{factors.y * factors.z, factors.x * factors.z, factors.x * factors.y} * (mirrors ? -1.f : 1.f);
    Shape scaled = WithEachVertex(*this, [&](Vertex& vertex) {
        vertex.position *= factors;
        // Factors {2, 1, 1} multiply normals by {1, 2, 2}, which keeps them at right angles to a
        // slope. With {1, 0, 1} a sideways normal shrinks to nothing, and stays as it was.
        vertex.normal = NormalizedOr(vertex.normal * normalFactors, vertex.normal);
    });
    // Mirroring reverses the winding, so two corners of each triangle trade places to keep the
    // same side in front.
    if (mirrors) {
        for (size_t i = 0; i < indices.size(); i += 3)
            std::swap(scaled.indices[i + 1], scaled.indices[i + 2]);
    }
    return scaled;
}

Shape Shape::WithMirrorX() const {
    return {*this, Scaled({-1, 1, 1})};
}

Shape Shape::Repeated(int count, Vec3 step) const {
    Shape row;
    for (int i = 0; i < count; ++i) row.Add(At(step * static_cast<float>(i)));
    return row;
}

Shape Shape::Around(int count) const {
    Shape ring;
    // For a count of 4 the turns are 0, 90, 180 and 270 degrees; 360 would repeat the first.
    for (int i = 0; i < count; ++i) ring.Add(Turned({0, 360.f * i / count, 0}));
    return ring;
}

Shape Shape::Faceted() const {
    Shape cut;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Vec3 normal =
            NormalizedOr(glm::cross(b.position - a.position, c.position - a.position), a.normal);
        // Corners are copied for each triangle, as neighbours that shared one could not have
        // different normals.
        for (Vertex corner : {a, b, c}) {
            corner.normal = normal;
            cut.indices.push_back(cut.vertices.size());
            cut.vertices.push_back(corner);
        }
    }
    return cut;
}

Shape Shape::Painted(Color color) const {
    return WithEachVertex(*this, [&](Vertex& vertex) { vertex.color = color; });
}

Shape Shape::Graded(Color bottom, Color top) const {
    const Bounds bounds = BoundsOf(vertices);
    const float height = bounds.high.y - bounds.low.y;
    return WithEachVertex(*this, [&](Vertex& vertex) {
        vertex.color = bottom.Mixed(top, height > 0 ? (vertex.position.y - bounds.low.y) / height : 1);
    });
}

Shape Shape::Tiled(Vec2 repeats) const {
    return WithEachVertex(*this, [&](Vertex& vertex) { vertex.uv *= repeats; });
}

Mesh Shape::Build() const {
    const Bounds bounds = BoundsOf(vertices);
    return std::make_shared<const MeshData>(MeshData{vertices, indices, bounds.low, bounds.high});
}
