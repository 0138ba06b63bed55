#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/render/mesh.h"

// A model being put together from primitives. Each change gives a new shape, so they read as chains:
//
//     Shape{Shapes::Cylinder(0.2f, 1).Painted(RED), Shapes::Sphere(0.3f).At({0, 0.5f, 0})}.Turned({90, 0, 0})
class Shape {
public:
    Shape() = default;
    Shape(std::initializer_list<Shape> parts);

    Shape& Add(const Shape& part);

    [[nodiscard]] Shape At(Vec3 offset) const;
    [[nodiscard]] Shape Turned(Vec3 degrees) const;
    // A negative factor mirrors it.
    [[nodiscard]] Shape Scaled(Vec3 factors) const;
    [[nodiscard]] Shape Scaled(float factor) const { return Scaled(Vec3{factor}); }
    // The shape and its mirror image across x = 0.
    [[nodiscard]] Shape WithMirrorX() const;
    // `count` copies, each `step` on from the last.
    [[nodiscard]] Shape Repeated(int count, Vec3 step) const;
    // `count` copies turned evenly about the y axis.
    [[nodiscard]] Shape Around(int count) const;
    // Every triangle flat, like a cut gem.
    [[nodiscard]] Shape Faceted() const;

    [[nodiscard]] Shape Painted(Color color) const;
    // From its lowest point to its highest.
    [[nodiscard]] Shape Graded(Color bottom, Color top) const;
    // Texture coordinates are multiplied by this, so that a tiled sprite repeats.
    [[nodiscard]] Shape Tiled(Vec2 repeats) const;

    Mesh Build() const;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// Builds the mesh the first time this key is asked for, and shares it from then on.
Mesh SharedMesh(const std::string& key, const std::function<Shape()>& build);
// Frees the shared meshes that nothing shows and that nobody has asked for since the last call.
void ForgetIdleMeshes();

// The primitives: white, centred on the origin, round ones about the y axis. Without a GPU triangles
// are what a frame costs, so pass the fewest `sides` that still look round.
namespace Shapes {

// In the x-y plane, facing -z (towards the run camera). 2 triangles.
Shape Quad(Vec2 size);
// In the x-z plane, facing up; v runs along +z. 2 triangles.
Shape Floor(Vec2 size);
// In the x-z plane, facing up.
Shape Disc(float radius, int sides = 12);
// 12 triangles.
Shape Box(Vec3 size);
// Its edges are cut back by `radius` and shaded as if round. 44 triangles.
Shape RoundedBox(Vec3 size, float radius);
// About sides * sides triangles.
Shape Sphere(float radius, int sides = 8);
// The upper half of a sphere, standing on y = 0, open below.
Shape Dome(float radius, int sides = 8);
Shape Cylinder(float radius, float height, int sides = 8);
Shape Cone(float bottomRadius, float topRadius, float height, int sides = 8);
Shape Capsule(Vec3 from, Vec3 to, float radius, int sides = 6);
// Lying in the x-z plane. `radius` is to the middle of the tube, and `thickness` the tube's own radius.
Shape Torus(float radius, float thickness, int sides = 12, int tubeSides = 5);
// A profile of (radius, y) points, bottom to top, swept round the y axis. It is shaded smoothly;
// give a point twice for a sharp edge.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 8);
// An outline in the x-y plane (concave is fine, either winding) given depth along z.
Shape Prism(const std::vector<Vec2>& outline, float depth, float bevel = 0);
// An open pipe through the points.
Shape Tube(const std::vector<Vec3>& points, float radius, int sides = 6);
// The outline of a star with a point straight up, for Prism.
std::vector<Vec2> StarOutline(float radius, float innerRadius, int points = 5);

} // namespace Shapes
