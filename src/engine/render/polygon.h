#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math.h"

// A closed outline in the plane that may be concave but does not cross itself. Its corners run
// anticlockwise (x right, y up), and each of them is a real turn.
class Polygon {
public:
    // Takes either winding, and leaves out repeated points and points in the middle of a straight edge.
    explicit Polygon(std::vector<Vec2> outline);

    size_t CornerCount() const { return corners.size(); }
    // Indices wrap round.
    Vec2 Corner(size_t index) const { return corners[index % corners.size()]; }
    // Of the edge from this corner to the next.
    Vec2 Edge(size_t index) const { return Corner(index + 1) - Corner(index); }
    Vec2 OutwardNormal(size_t edge) const;

    // The same corners with every edge moved inwards; by less than `distance` if there is no room.
    Polygon Inset(float distance) const;
    // Anticlockwise triples of corner indices that cover it.
    std::vector<std::array<uint32_t, 3>> Triangles() const;

private:
    bool RunsLike(const Polygon& other) const;
    bool IsEar(const std::array<uint32_t, 3>& ear, const std::vector<uint32_t>& remaining) const;

    std::vector<Vec2> corners;
};
