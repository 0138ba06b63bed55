/*
 * Builds the ready-made shapes. Round ones describe a profile, which Sweep turns about the y axis
 * into rows of vertices; tubes lay such rows along a path; boxes place three vertices at each
 * corner and join them by number; prisms triangulate an outline for the caps and put walls
 * between. The triangles go through AddTriangle, which drops those without area, so poles, tips
 * and sharp box edges need no case of their own.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/polygon.h"
#include "engine/render/shape.h"

namespace {

constexpr int MIN_SIDES = 3;
constexpr float SAME_POINT_DISTANCE = 1e-5f;
// A prism's sides are shaded as one curve where they meet at less than about 40 degrees.
constexpr float SMOOTH_CORNER_COSINE = 0.76f;
// A lathed surface that meets its axis flatter than this ends in a dome rather than a point.
constexpr float DOMED_TIP_COSINE = 0.8f;

uint32_t AddVertex(Shape& shape, Vec3 position, Vec3 normal, Vec2 uv) {
    shape.vertices.push_back({position, normal, uv, Color::WHITE});
    return shape.vertices.size() - 1;
}

// Leaves out one that has no area, as at the pole of a sphere.
void AddTriangle(Shape& shape, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 first = shape.vertices[b].position - shape.vertices[a].position;
    const Vec3 second = shape.vertices[c].position - shape.vertices[a].position;
    // The cross product is the longer side times the height over it, so this drops whatever is no
    // higher than 1e-5, at any length.
    const float longest = std::max(glm::length(first), glm::length(second));
    if (longest <= SAME_POINT_DISTANCE ||
        glm::length(glm::cross(first, second)) <= SAME_POINT_DISTANCE * longest)
        return;
    shape.indices.insert(shape.indices.end(), {a, b, c});
}

// A flat convex face, wound so that it faces the way its corners' normals point.
void AddFace(Shape& shape, std::vector<uint32_t> corners) {
    // The cross products add up to twice the face's area, along the way it faces, wherever the
    // origin lies. If that goes against the normals the order is reversed, so callers need not
    // mind the winding.
    Vec3 facing, normals;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vertex& corner = shape.vertices[corners[i]];
        facing += glm::cross(corner.position, shape.vertices[corners[(i + 1) % corners.size()]].position);
        normals += corner.normal;
    }
    if (glm::dot(facing, normals) < 0) std::reverse(corners.begin(), corners.end());
    for (size_t i = 2; i < corners.size(); ++i) AddTriangle(shape, corners[0], corners[i - 1], corners[i]);
}

// Joins the vertices from `first` on, which stand in rows of `columns`. Where a row runs along +x and
// the next lies towards +y, the surface faces +z.
void JoinRows(Shape& shape, uint32_t columns, uint32_t first = 0) {
    // Goes on to the last vertex, so it must be called before anything else is added. With two
    // columns and four vertices, 0 makes (0, 1, 3) and (0, 3, 2), and 1 is skipped as the end of
    // its row.
    for (uint32_t i = first; i + columns < shape.vertices.size(); ++i) {
        if ((i - first + 1) % columns == 0) continue;
        AddTriangle(shape, i, i + 1, i + columns + 1);
        AddTriangle(shape, i, i + columns + 1, i + columns);
    }
}

Vec2 OnUnitCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// The direction of a round shape's side, in the x-z plane. The last side is exactly the first.
Vec3 Spoke(int side, int sides) {
    const Vec2 point = OnUnitCircle(2 * PI * (side % sides) / sides);
    return {point.y, 0, point.x};
}

// Both are (away from the axis, y).
struct ProfilePoint {
    Vec2 position, normal;
};
using Profile = std::vector<ProfilePoint>;

// Makes a row of vertices for each profile point. The profile has to run upwards along its outer
// side, or the surface would face inwards.
Shape Sweep(const Profile& profile, int sides) {
    sides = std::max(sides, MIN_SIDES);
    std::vector<float> along(profile.size());
    for (size_t i = 1; i < profile.size(); ++i) {
        // v goes by length along the profile, not by point: steps of 1 and 3 give 0, 0.25 and 1.
        along[i] = along[i - 1] + glm::distance(profile[i - 1].position, profile[i].position);
    }
    Shape shape;
    for (size_t i = 0; i < profile.size(); ++i) {
        const auto& [position, normal] = profile[i];
        const float v = along.back() > 0 ? along[i] / along.back() : 0;
        // One column more than there are sides: the last stands where the first does, but with u
        // at 0 instead of 1, so the picture can close without running backwards.
        for (int side = 0; side <= sides; ++side) {
            const Vec3 spoke = Spoke(side, sides);
            AddVertex(shape, spoke * position.x + UP * position.y, spoke * normal.x + UP * normal.y,
                      {1 - static_cast<float>(side) / sides, v});
        }
    }
    JoinRows(shape, sides + 1);
    return shape;
}

// Angles count from straight outwards, and upwards.
void AddArc(Profile& profile, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float degrees = glm::mix(fromDegrees, toDegrees, static_cast<float>(step) / steps);
        Vec2 normal = OnUnitCircle(glm::radians(degrees));
        // Keeps a pole exactly on the axis and its normal upright, since a float's cosine of 90
        // degrees is not quite 0.
        if (std::abs(degrees) == 90) normal.x = 0;
        profile.push_back({centre + normal * radius, normal});
    }
}

// About as fine as the sides: 24 sides give 6 steps of 15 degrees.
int QuarterArcSteps(int sides) {
    return std::max(2, (sides + 2) / 4);
}

// Zero where the two points are the same.
Vec2 ProfileNormal(Vec2 from, Vec2 to) {
    return glm::distance(from, to) > SAME_POINT_DISTANCE ? glm::normalize(Vec2{to.y - from.y, from.x - to.x})
                                                         : Vec2{};
}

// A rounded box has three vertices at each corner, one for each face. The corner's bits say on which
// axes it lies towards the positive side.
uint32_t BoxVertex(int corner, int faceAxis) {
    // Holds only while the box's vertices are the first in the shape. Corner 5 lies towards +x, -y
    // and +z, and its vertex for the z face is 17.
    return corner * 3 + faceAxis;
}

void AddBoxVertices(Shape& shape, Vec3 halfSize, float radius) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 signs{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = signs[axis];
            // A picture reads the right way round from outside; on top, v runs along +z.
            const Vec3 up = axis == 1 ? FORWARD : UP;
            const Vec2 uv{glm::dot(signs, glm::cross(normal, up)), glm::dot(signs, up)};
            // The corner of an inner box, pushed out by the radius along one axis. At radius 0 all
            // three fall on one point but keep their own normals, which makes a sharp edge.
            AddVertex(shape, signs * (halfSize - radius) + normal * radius, normal, (uv + 1.f) / 2.f);
        }
    }
}

// Each axis gives the two faces across it and the four edges along it; the last loop closes the
// corners. At radius 0 edges and corners have no area and drop out, which leaves 12 triangles.
void AddBoxFaces(Shape& shape) {
    for (int axis = 0; axis < 3; ++axis) {
        const int next = (axis + 1) % 3, last = (axis + 2) % 3;
        const int a = 1 << axis, b = 1 << next, c = 1 << last;
        for (int side : {0, a}) {
            AddFace(shape, {BoxVertex(side, axis), BoxVertex(side | b, axis), BoxVertex(side | b | c, axis),
                            BoxVertex(side | c, axis)});
        }
        for (int edge : {0, b, c, b | c}) {
            AddFace(shape, {BoxVertex(edge, next), BoxVertex(edge | a, next), BoxVertex(edge | a, last),
                            BoxVertex(edge, last)});
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        AddFace(shape, {BoxVertex(corner, 0), BoxVertex(corner, 1), BoxVertex(corner, 2)});
    }
}

// The face of a prism that looks towards +z.
Shape PrismCap(const Polygon& face, float z) {
    Shape cap;
    for (size_t i = 0; i < face.CornerCount(); ++i) AddVertex(cap, {face.Corner(i), z}, FORWARD, {});
    for (const auto& [a, b, c] : face.Triangles()) AddTriangle(cap, a, b, c);
    return cap;
}

Vec3 PrismSideNormal(const Polygon& outline, size_t edge, size_t neighbour) {
    const Vec2 own = outline.OutwardNormal(edge), other = outline.OutwardNormal(neighbour);
    // Both edges at a corner get the same sum, so light runs on across it: a regular 12-sided
    // outline turns by 30 degrees and is smooth, a hexagon by 60 and keeps its edges.
    return {glm::dot(own, other) > SMOOTH_CORNER_COSINE ? glm::normalize(own + other) : own, 0};
}

// Adds the wall over one edge in rows from -z to +z, the order that makes it face outwards. A half
// depth of 0.5 and a bevel of 0.1 put them at -0.5, -0.4, 0.4 and 0.5; without a bevel only the
// two wall rows are left.
void AddPrismSide(Shape& shape, const Polygon& outline, const Polygon& face, size_t edge, float halfDepth,
                  float bevel) {
    const Vec3 normals[] = {PrismSideNormal(outline, edge, edge + outline.CornerCount() - 1),
                            PrismSideNormal(outline, edge, edge + 1)};
    const auto addWallRow = [&](float z) {
        for (int end : {0, 1}) AddVertex(shape, {outline.Corner(edge + end), z}, normals[end], {});
    };
    const auto addRimRow = [&](float side) {
        if (bevel <= 0) return;
        for (int end : {0, 1})
            AddVertex(shape, {face.Corner(edge + end), side * halfDepth}, FORWARD * side, {});
    };
    const uint32_t first = shape.vertices.size();
    addRimRow(-1);
    addWallRow(bevel - halfDepth);
    addWallRow(halfDepth - bevel);
    addRimRow(1);
    JoinRows(shape, 2, first);
}

// Lays a picture over the shape as it is seen from -z.
void ProjectTexture(Shape& shape) {
    const Mesh mesh = shape.Build();
    const Vec2 low = mesh->boundsMin, size = mesh->boundsMax - mesh->boundsMin;
    // Takes no account of z, so a wall shows the picture's colours at its edge, drawn out along
    // the depth.
    for (Vertex& vertex : shape.vertices) vertex.uv = (Vec2{vertex.position} - low) / size;
}

Vec3 TubeTangent(const std::vector<Vec3>& points, size_t i) {
    const Vec3 arriving = i > 0 ? glm::normalize(points[i] - points[i - 1]) : Vec3{};
    const Vec3 leaving = i + 1 < points.size() ? glm::normalize(points[i + 1] - points[i]) : Vec3{};
    // Halfway between both directions. Where the path turns straight back they cancel out, and the
    // arriving one is used.
    return glm::length(arriving + leaving) > SAME_POINT_DISTANCE ? glm::normalize(arriving + leaving)
                                                                 : arriving;
}

} // namespace

namespace Shapes {

Shape Quad(Vec2 size) {
    Shape shape;
    // Goes up y first and then along x, the reverse of what JoinRows takes for +z, so the quad
    // faces -z.
    for (Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}}) {
        AddVertex(shape, {(uv - 0.5f) * size, 0}, -FORWARD, uv);
    }
    JoinRows(shape, 2);
    return shape;
}

Shape Floor(Vec2 size) {
    // Not a turned quad: rounding would leave a long road slightly off level.
    Shape shape = Quad(size);
    for (Vertex& vertex : shape.vertices) {
        // Swapping two axes mirrors the quad, which turns its facing from -z to +y without new
        // indices.
        std::swap(vertex.position.y, vertex.position.z);
        vertex.normal = UP;
    }
    return shape;
}

Shape Disc(float radius, int sides) {
    sides = std::max(sides, MIN_SIDES);
    Shape shape;
    for (int side = 0; side < sides; ++side) {
        const Vec3 spoke = Spoke(side, sides);
        AddVertex(shape, spoke * radius, UP, (Vec2{spoke.x, spoke.z} + 1.f) / 2.f);
        // A fan from the first rim vertex, with no centre: 8 sides take 6 triangles.
        if (side >= 2) AddTriangle(shape, 0, side - 1, side);
    }
    return shape;
}

Shape Box(Vec3 size) {
    return RoundedBox(size, 0);
}

Shape RoundedBox(Vec3 size, float radius) {
    const Vec3 halfSize = glm::abs(size) / 2.f;
    Shape shape;
    // No more than half the shortest side, or the inner box would turn inside out: 4 by 2 by 1
    // allows 0.5.
    AddBoxVertices(shape, halfSize, Clamp(radius, 0, std::min({halfSize.x, halfSize.y, halfSize.z})));
    AddBoxFaces(shape);
    return shape;
}

Shape Sphere(float radius, int sides) {
    Profile profile;
    AddArc(profile, {}, radius, -90, 90, std::max(sides, MIN_SIDES) / 2 + 1);
    return Sweep(profile, sides);
}

Shape Dome(float radius, int sides) {
    Profile profile;
    AddArc(profile, {}, radius, 0, 90, QuarterArcSteps(sides));
    return Sweep(profile, sides);
}

Shape Cylinder(float radius, float height, int sides) {
    return Cone(radius, radius, height, sides);
}

Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
    const Vec2 bottom{bottomRadius, -height / 2}, top{topRadius, height / 2};
    const Vec2 normal = ProfileNormal(bottom, top);
    Shape shape = Sweep({{bottom, normal}, {top, normal}}, sides);
    // The discs bring vertices and normals of their own, so the rim stays sharp. A radius of 0 is
    // a tip and gets none.
    if (bottomRadius > 0) shape.Add(Disc(bottomRadius, sides).Scaled({1, -1, 1}).At(UP * bottom.y));
    if (topRadius > 0) shape.Add(Disc(topRadius, sides).At(UP * top.y));
    return shape;
}

Shape Capsule(Vec3 from, Vec3 to, float radius, int sides) {
    Profile profile;
    AddArc(profile, {}, radius, -90, 0, QuarterArcSteps(sides));
    // The straight wall comes from joining the end of the first arc to the start of this one.
    AddArc(profile, {0, glm::distance(from, to)}, radius, 0, 90, QuarterArcSteps(sides));
    return Sweep(profile, sides).Turned({90, 0, 0}).Turned(ToEuler(LookRotation(to - from))).At(from);
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    Profile profile;
    // Starts and ends on the inside of the ring, by way of its underside, so that the outer side
    // is climbed. `thickness` is the tube's radius.
    AddArc(profile, {radius, 0}, thickness, -180, 180, std::max(tubeSides, MIN_SIDES));
    return Sweep(profile, sides);
}

Shape Lathe(const std::vector<Vec2>& points, int sides) {
    Profile profile;
    for (size_t i = 0; i < points.size(); ++i) {
        // Adds the normals before and after; at either end one of them is zero. A point given
        // twice gets only the one before, then only the one after, which makes a sharp edge there.
        const Vec2 sum = ProfileNormal(points[i > 0 ? i - 1 : i], points[i]) +
                         ProfileNormal(points[i], points[std::min(i + 1, points.size() - 1)]);
        Vec2 normal = glm::length(sum) > SAME_POINT_DISTANCE ? glm::normalize(sum) : Vec2{1, 0};
        // From (1, 0) to (0, 0.5) the normal's y is 0.89, a dome; to (0, 2) it is 0.45, and the
        // point stays.
        if (points[i].x == 0 && std::abs(normal.y) > DOMED_TIP_COSINE) normal = {0, glm::sign(normal.y)};
        profile.push_back({points[i], normal});
    }
    return Sweep(profile, sides);
}

Shape Prism(const std::vector<Vec2>& points, float depth, float bevel) {
    const Polygon outline{points};
    if (outline.CornerCount() < MIN_SIDES) return {};
    const float halfDepth = std::abs(depth) / 2;
    bevel = Clamp(bevel, 0, halfDepth);
    // Has as many corners as the outline, in the same order, which AddPrismSide counts on.
    const Polygon face = outline.Inset(bevel);
    const Shape cap = PrismCap(face, halfDepth);
    Shape shape{cap, cap.Scaled({1, 1, -1})};
    for (size_t edge = 0; edge < outline.CornerCount(); ++edge) {
        AddPrismSide(shape, outline, face, edge, halfDepth, bevel);
    }
    ProjectTexture(shape);
    return shape;
}

Shape Tube(const std::vector<Vec3>& points, float radius, int sides) {
    std::vector<Vec3> path = points;
    // TubeTangent cannot take the same point twice in a row: it would normalize a zero vector.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (path.size() < 2) return {};
    sides = std::max(sides, MIN_SIDES);
    Shape shape;
    // Takes +y to the direction of the path, and is carried on from ring to ring.
    Quat frame = NO_ROTATION;
    for (size_t i = 0; i < path.size(); ++i) {
        // Each ring is turned as little as can be from the last, so that the pipe does not twist.
        frame = glm::normalize(Quat{frame * UP, TubeTangent(path, i)} * frame);
        for (int side = 0; side <= sides; ++side) {
            const Vec3 normal = frame * Spoke(side, sides);
            AddVertex(shape, path[i] + normal * radius, normal,
                      {1 - static_cast<float>(side) / sides, static_cast<float>(i) / (path.size() - 1)});
        }
    }
    JoinRows(shape, sides + 1);
    return shape;
}

std::vector<Vec2> StarOutline(float radius, float innerRadius, int points) {
    std::vector<Vec2> outline;
    // Starts at the top and goes anticlockwise, with the tips at even numbers: 5 points make 10
    // corners 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i) {
        outline.push_back(OnUnitCircle(PI / 2 + PI * i / points) * (i % 2 == 0 ? radius : innerRadius));
    }
    return outline;
}

} // namespace Shapes
