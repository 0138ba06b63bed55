#include "content/targets/corn_cob.h"

#include "content/kit/parts.h"
#include "content/targets/ball_target_parts.h"
#include "core/tags.h"
#include "engine/render/animator.h"
#include "runner/targets/corn_target_controller.h"

using namespace BallTargetParts;
using namespace Shapes;

namespace {

constexpr Color CORE = Color::Hex(0xFFE9B0), SILK = Color::Hex(0xD98A2B);
constexpr Color HUSK_DARK = Color::Hex(0x2DB653), HUSK_LIGHT = Color::Hex(0x9BE84F);
constexpr Color POT = Color::Hex(0xF0703C), SOIL = Color::Hex(0x6B4130);
constexpr float POT_HEIGHT = 0.6f;
constexpr float WOBBLE_DEGREES = 9;

// Mostly gold, with the odd bright one.
Color KernelColor(int ring, int seat) {
    constexpr Color COLORS[] = {Color::Hex(0xFFC61A), Color::Hex(0xFFD93B), Color::Hex(0xFFB81A),
                                Color::Hex(0xFFD93B), Color::Hex(0xFF8A2B), Color::Hex(0xFFC61A),
                                Color::Hex(0xFFE566), Color::Hex(0xFFC61A), Color::Hex(0xFFD93B),
                                Color::Hex(0xFF5A4D), Color::Hex(0xFFC61A), Color::Hex(0xFFB81A),
                                Color::Hex(0xFFD93B)};
    // Depends on nothing but the place, so a loose ball has the colour of the kernel it replaces.
    // Ring 1, seat 2 takes entry 11 of the 13.
    return COLORS[(ring * 5 + seat * 3) % std::size(COLORS)];
}

// Heights count from the soil. The fewer the rings, the higher the husk still reaches.
float HuskHeight(int rings) {
    // One ring more lowers the husk by 0.17 and adds 0.5 of ear, so the tip rises by 0.33.
    return 0.8f + 0.17f * static_cast<float>(BallTargetController::STEP_COUNT - rings);
}

float RingHeight(int rings, int ring) {
    // With 3 rings, ring 0 lies 1.25 above the husk height and ring 2 lies 0.25 above it.
    return HuskHeight(rings) + RING_PITCH * (static_cast<float>(rings - ring) - 0.5f);
}

// The ear narrows towards its tip.
float RingTaper(int ring) {
    return ring == 0 ? 0.74f : (ring == 1 ? 0.91f : 1);
}

float TipHeight(int rings) {
    return RingHeight(rings, 0) + 0.65f;
}

Shape Pot() {
    const Shape wall = Lathe({{0.8f, 0},
                              {1, 0.38f},
                              {1, 0.38f},
                              {1.14f, 0.4f},
                              {1.14f, POT_HEIGHT + 0.04f},
                              {0.96f, POT_HEIGHT + 0.04f}},
                             10);
    return {wall.Graded(POT.Darker(0.2f), POT.Lighter(0.1f)), Disc(1, 10).Painted(SOIL).At(UP * POT_HEIGHT)};
}

// A pointed leaf along a spine of (distance from the axis, height), creased down its middle.
Shape Leaf(const std::vector<Vec2>& spine, const std::vector<float>& halfWidths) {
    // The spine needs at least two points, since the shade divides by its size less one, and a
    // half width for every point.
    constexpr float CUP = 0.4f;
    Shape half;
    for (uint32_t i = 0; i < spine.size(); ++i) {
        // Runs from the point before to the point after. At either end the point itself takes the
        // place of the missing one, which also keeps `i - 1` from wrapping below zero.
        const Vec2 along =
            glm::normalize(spine[std::min<size_t>(i + 1, spine.size() - 1)] - spine[i ? i - 1 : 0]);
        // The leaf grows towards +z, and `outward` is square to its spine: where the spine goes
        // straight up, it is +z.
        const Vec3 point{0, spine[i].y, spine[i].x}, outward{0, -along.x, along.y};
        const Color color = HUSK_DARK.Mixed(HUSK_LIGHT, static_cast<float>(i) / (spine.size() - 1));
        half.vertices.push_back({point, outward, {}, color.Lighter(0.15f)});
        // The edge is set back as it goes sideways, so the crease stands out. The normal is square
        // to that slope, and a half width of 0 closes the leaf to a point.
        half.vertices.push_back({point + (RIGHT - outward * CUP) * halfWidths[i],
                                 glm::normalize(outward + RIGHT * CUP),
                                 {},
                                 color});
        if (i > 0)
            half.indices.insert(half.indices.end(),
                                {2 * i - 2, 2 * i - 1, 2 * i, 2 * i, 2 * i - 1, 2 * i + 1});
    }
    Shape inside = half;
    // Reversing the whole list reverses the winding of each triangle, so that with its normals
    // flipped this copy shows the leaf from behind.
    std::reverse(inside.indices.begin(), inside.indices.end());
    for (Vertex& vertex : inside.vertices) vertex.normal = -vertex.normal;
    return Shape{half, inside}.WithMirrorX();
}

// Two tall leaves at the sides, and low ones in front that leave the kernels in view.
Shape Husk(float height) {
    const Shape wrap = Lathe({{0.5f, 0}, {0.8f, height * 0.4f}, {0.75f, height}, {0.4f, height + 0.05f}}, 8);
    const Shape tall =
        Leaf({{0.55f, 0}, {1.1f, height * 0.5f}, {1.25f, height + 0.9f}, {1.9f, height + 1.8f}},
             {0.3f, 0.75f, 0.65f, 0});
    const Shape peeled =
        Leaf({{0.6f, 0}, {1.05f, height * 0.45f}, {1.3f, height * 0.85f}, {1.8f, height * 0.8f}},
             {0.3f, 0.55f, 0.5f, 0});
    const Shape front =
        Leaf({{0.6f, 0}, {1, height * 0.4f}, {1.05f, height * 0.75f}, {1.08f, height + 0.35f}},
             {0.3f, 0.55f, 0.5f, 0});
    // An unturned leaf points away from the runner. Half a turn brings one to the front, and the
    // mirrored turns make pairs at the sides.
    return {wrap.Graded(HUSK_DARK, HUSK_LIGHT), tall.Turned({0, 62, 0}).WithMirrorX(),
            peeled.Turned({0, 125, 0}).WithMirrorX(), front.Turned({0, 180, 0})};
}

Shape Ear(int rings) {
    const float husk = HuskHeight(rings), tip = TipHeight(rings);
    // With 2 rings the tip is only 1.4 above the husk, so `tip - 1.6` would fall below the first
    // point. The `max` keeps the profile climbing.
    const Shape core =
        Lathe({{0.62f, husk}, {0.62f, std::max(tip - 1.6f, husk + 0.1f)}, {0.42f, tip - 0.35f}, {0, tip}});
    const Shape strand = Tube({{0, 0, 0}, {0.12f, 0.3f, 0}, {0.4f, 0.36f, 0}}, 0.05f, 3).Painted(SILK);
    return {core.Graded(CORE.Darker(0.12f), CORE), Husk(husk), strand.Around(3).At(UP * (tip - 0.1f))};
}

// Only the outer halves of the kernels, and none on the far side, where the cob hides them.
Shape RingStandIn(int ring, int kernels) {
    constexpr int SEATS_IN_VIEW = 6;
    const Shape kernel = Dome(SEATED_BALL_RADIUS, 6).Turned({-75, 0, 0});
    Shape shape;
    // Seats 6 and 7, at 157.5 degrees to either side, are the ones left out.
    for (int seat = 0; seat < std::min(kernels, SEATS_IN_VIEW); ++seat) {
        const float angle = SeatAngle(seat);
        shape.Add(kernel.Painted(KernelColor(ring, seat)).Turned({0, angle, 0}).At(RingPoint(angle)));
    }
    return shape;
}

void AddRing(CornTargetController& target, Object& ear, int balls, int ring) {
    const int kernels = BallsInRing(balls, ring);
    Object& rig = ear.AddChild("Ring", UP * RingHeight(RingCount(balls), ring));
    const Vec3 taper{RingTaper(ring), 1, RingTaper(ring)};

    Object& loose = rig.AddChild("Kernels").SetLocalScale(taper);
    for (int seat = 0; seat < kernels; ++seat) AddMiniBall(target, loose, seat, KernelColor(ring, seat));
    loose.SetActive(false);
    // The name holds the ring, which sets colours and taper, and the kernel count, because the
    // shape depends on both. The taper is baked in here, as the rig itself is not scaled.
    const Mesh standIn = SharedMesh("corn ring " + std::to_string(ring) + " of " + std::to_string(kernels),
                                    [=] { return RingStandIn(ring, kernels).Scaled(taper); });

    // The three lists grow together, so one index means the same ring in each.
    target.rigs.push_back(rig);
    target.stepsParent.push_back(loose);
    target.stepsBlendShapes.push_back(AddModel(rig, "Stand-in", standIn, {}, Surface::Glossy).GetObject());
}

void BuildCornCob(Object& cob, int balls) {
    const int rings = RingCount(balls);
    auto& target = cob.Add<CornTargetController>();
    AddModel(cob, "Pot", SharedMesh("corn pot", Pot));

    const Mesh earMesh = SharedMesh("corn ear " + std::to_string(rings), [rings] { return Ear(rings); });
    Object& ear = AddModel(cob, "Ear", earMesh, UP * POT_HEIGHT).GetObject();
    target.cornBase = ear.Add<BlendShape>();
    // The rings hang from the ear and tilt with it: a wobble of 1 gives 9 degrees about x and 4.5
    // about z.
    target.cornBase->reshape = [](Object& shaken, float wobble) {
        shaken.SetLocalEuler(Vec3{1, 0, 0.5f} * (WOBBLE_DEGREES * wobble));
    };
    for (int ring = 0; ring < rings; ++ring) AddRing(target, ear, balls, ring);
    FinishTarget(target, Tags::CORN_TARGET, POT_HEIGHT + TipHeight(rings) + 0.3f);
}

} // namespace

Piece ReadCornCob(Fields& fields) {
    return ReadTarget(fields, BuildCornCob);
}
