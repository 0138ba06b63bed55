#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"

struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    Color color;
};

// Triangles that never change once built. A triangle (a, b, c) faces along cross(b - a, c - a),
// which is clockwise for whoever it faces.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Vec3 boundsMin, boundsMax;
};

// Objects that share one are drawn together.
using Mesh = std::shared_ptr<const MeshData>;
