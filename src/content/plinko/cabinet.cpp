/*
 * Supplies the shapes, pictures, lamps and walls that the cabinet's parts are assembled from.
 * Shape functions return plain geometry that the caller paints and places, while the Add functions
 * hang finished objects on a parent. What shows and what stops coins are made separately: Beam
 * draws a bar and AddWall makes a collider, so a visible wall takes a call to both with the same
 * points.
 */
#include "content/plinko/cabinet.h"

#include <fmt/core.h>

#include "engine/physics/physics_2d.h"
#include "engine/tween/tween_animation.h"

using namespace Shapes;

namespace Cabinet {

namespace {

constexpr Vec3 ABOUT_TURN{0, 180, 0};

// In degrees: from {0, 0} to {3, 3} gives 45.
float Slope(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
}

// The corners run anticlockwise in the x-y plane.
Shape Triangle(Vertex a, Vertex b, Vertex c) {
    Shape triangle;
    triangle.vertices = {a, b, c};
    triangle.indices = {0, 1, 2};
    return triangle;
}

Vertex Corner(Vec2 point, Color color) {
    return {{point, 0}, FORWARD, {}, color};
}

Shape EveryOtherLamp(const std::vector<Vec3>& points, size_t first) {
    // A disc lies flat as built. The quarter turn stands it up to face the player.
    const Shape lamp = Disc(0.2f, 8).Turned({90, 0, 0});
    Shape lamps;
    for (size_t i = first; i < points.size(); i += 2) lamps.Add(lamp.At(points[i]));
    return lamps;
}

} // namespace

Shape Sunlit(Shape shape) {
    constexpr Vec3 LEAN{0.15f, 0.6f, 0.1f};
    // Only the normals change, not the outline. A face towards the player, (0, 0, 1), is lit as if
    // its normal were about (0.12, 0.48, 0.87). The lean is shorter than 1, so it cannot cancel a
    // unit normal and leave nothing to normalize.
    for (Vertex& vertex : shape.vertices) vertex.normal = glm::normalize(vertex.normal + LEAN);
    return shape;
}

Shape Pane(Vec2 size, Vec3 center) {
    // A quad faces away from the player until it is turned.
    return Quad(size).Turned(ABOUT_TURN).At(center);
}

Shape Beam(Vec2 from, Vec2 to, float thickness) {
    constexpr float FRONT_Z = 0.5f;
    // The bar reaches half a thickness past both points, so that two bars meeting at a corner
    // overlap and leave no notch. In depth it runs from -1 to 0.5.
    const Vec3 size{glm::distance(from, to) + thickness, thickness, FRONT_Z - BACK_Z};
    return RoundedBox(size, std::min(thickness * 0.35f, 0.25f))
        .Turned({0, 0, Slope(from, to)})
        .At({(from + to) / 2.f, (FRONT_Z + BACK_Z) / 2});
}

Shape Sunburst(Vec2 size, Vec3 center, Color middle, Color edge) {
    constexpr int WEDGES_PER_SIDE = 7;
    // Anticlockwise, as Triangle needs, with the first corner repeated to close the round.
    constexpr Vec2 CORNERS[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Shape burst;
    for (int i = 0; i < 4 * WEDGES_PER_SIDE; ++i) {
        const int side = i / WEDGES_PER_SIDE;
        // Neighbouring corners are 2 apart, hence the 2 in the divisor. On a 14 by 14 rectangle
        // the step is 2, and wedge 0 has its rim from {7, -7} to {7, -5}.
        const Vec2 step = (CORNERS[side + 1] - CORNERS[side]) * size / (2.f * WEDGES_PER_SIDE);
        const Vec2 start = CORNERS[side] * size / 2.f + step * static_cast<float>(i % WEDGES_PER_SIDE);
        // The tones alternate round all 28 wedges. An odd number would put two of the same tone
        // side by side where the round closes.
        const Color rim = i % 2 ? edge : edge.Mixed(middle, 0.22f);
        burst.Add(Triangle(Corner({}, middle), Corner(start, rim), Corner(start + step, rim)));
    }
    return burst.At(center);
}

Shape Glints(Vec2 size, Vec3 center) {
    const Color light = Color::WHITE.WithAlpha(0.2f), gone = Color::WHITE.WithAlpha(0);
    const auto streak = [&](float x, float width) {
        // The foot lies 0.4 of the height further along x, which gives the slant, and the light
        // fades out towards it.
        const Vec2 top{x, size.y / 2}, foot{x + size.y * 0.4f, -size.y / 2}, across{width, 0};
        return Shape{Triangle(Corner(top, light), Corner(foot, gone), Corner(foot + across, gone)),
                     Triangle(Corner(top, light), Corner(foot + across, gone), Corner(top + across, light))};
    };
    return Shape{streak(size.x * 0.17f, 1.1f), streak(size.x * 0.17f - 0.7f, 0.35f)}.At(center);
}

Text& AddLabel(Object& parent, std::string text, float size, Vec3 position, float maxWidth) {
    Text& label = AddWorldText(parent, std::move(text), size, position, maxWidth);
    // Turned about its own origin, so `position` still counts in the parent's space.
    label.GetObject().SetLocalEuler(ABOUT_TURN);
    return label;
}

Image& AddPicture(Object& parent, Sprite sprite, Vec2 size, Vec3 position, Color color) {
    Image& picture = AddWorldImage(parent, std::move(sprite), size, position, color);
    picture.GetObject().SetLocalEuler(ABOUT_TURN);
    return picture;
}

void AddGlass(Object& parent, Mesh mesh) {
    MeshRenderer& glass = AddModel(parent, "Glass", std::move(mesh), {}, Surface::Unlit);
    glass.transparent = true;
    glass.sortingOrder = 2;
}

void AddLamps(Object& parent, const std::string& name, const std::vector<Vec3>& points) {
    constexpr Color GLOWS[] = {Color::Hex(0xFFFBE0), Color::Hex(0xFF9A1F)};
    constexpr float BLINK_SECONDS = 0.4f;
    // Two meshes, one with lamps 0, 2, 4 and so on, the other with the rest. They start in
    // opposite glows and fade to each other's over the same time, so the bright lamps seem to
    // change places.
    for (size_t set = 0; set < 2; ++set) {
        const Mesh mesh =
            SharedMesh(fmt::format("{} {}", name, set), [&] { return EveryOtherLamp(points, set); });
        MeshRenderer& lamps = AddModel(parent, name, mesh, {}, Surface::Unlit);
        lamps.color = GLOWS[set];
        lamps.GetObject().Add<TweenAnimation>([&lamps, other = GLOWS[1 - set]](Component& animation) {
            const Tween blink = animation.AnimateColor(lamps, other).Over(BLINK_SECONDS);
            return blink.Eased(Ease::InOutSine).Looped(Tween::FOREVER, Loop::Yoyo);
        });
    }
}

Object& AddWall(Object& parent, Vec2 from, Vec2 to, float thickness) {
    Object& wall = parent.AddChild("Wall", {(from + to) / 2.f, 0}).SetLocalEuler({0, 0, Slope(from, to)});
    // Exactly as long as the line, without the overhang that Beam has. Walls that must close a
    // corner need points that overlap.
    wall.Add<BoxCollider2D>(Vec2{glm::distance(from, to), thickness}).friction = 0;
    return wall;
}

void AddWallPair(Object& parent, Vec2 from, Vec2 to, float thickness) {
    AddWall(parent, from, to, thickness);
    AddWall(parent, {-from.x, from.y}, {-to.x, to.y}, thickness);
}

} // namespace Cabinet
