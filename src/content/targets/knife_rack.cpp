/*
 * Builds a rack of balls on a chopping block, with a collar of knives below the rings and a post
 * that shakes when hit. Ring 0 is the lowest, and the last ring, which may be part-filled, is on
 * top. Rings and collar hang from the post and lean with it, while the knives hang from the
 * collar, so moving that one object carries them all. Heights on the post start at the top of the
 * block.
 */
#include "content/targets/knife_rack.h"

#include <cmath>

#include "content/kit/parts.h"
#include "content/palette.h"
#include "content/targets/ball_target_parts.h"
#include "core/tags.h"
#include "engine/render/animator.h"
#include "runner/targets/ball_stub_controller.h"

using namespace BallTargetParts;
using namespace Shapes;

namespace {

constexpr int KNIFE_COUNT = 6;
constexpr float BLOCK_HEIGHT = 0.5f;
// Both count from the top of the block.
constexpr float COLLAR_HEIGHT = 0.4f, FIRST_RING_HEIGHT = 1.6f;
constexpr float KNIFE_LEAN = 23, KNIFE_ROOT_RADIUS = 0.6f;
constexpr float SHAKE_SECONDS = 0.3f, SHAKE_DEGREES = 6, SHAKE_SWINGS = 3;

constexpr Color HANDLE = Color::Hex(0xE8384F), BLADE = Color::Hex(0x8CA2CC);
constexpr Color RING_COLORS[BallTargetController::STEP_COUNT] = {
    Color::Hex(0x2D9CFF), Color::Hex(0x2ED47A), Color::Hex(0xFFD93B), Color::Hex(0xFF8A2B),
    Color::Hex(0xFF4D5E), Color::Hex(0xFF6FC8), Color::Hex(0xA66BFF), Color::Hex(0x27D6E0)};

static_assert(RING_PITCH == BallStubController::RACK_STEP, "The knives climb one ring at a time");

float RingHeight(int ring) {
    return FIRST_RING_HEIGHT + RING_PITCH * static_cast<float>(ring);
}

Shape ChoppingBlock() {
    const Shape bark = Lathe({{1.2f, 0}, {1.25f, BLOCK_HEIGHT - 0.1f}, {1.15f, BLOCK_HEIGHT}}, 10);
    return {bark.Graded(Color::Hex(0x8A5230), Color::Hex(0xB9773F)),
            Disc(1.15f, 10).Painted(Palette::WOOD).At(UP * BLOCK_HEIGHT),
            Disc(0.75f, 10).Painted(Palette::WOOD.Darker(0.12f)).At(UP * (BLOCK_HEIGHT + 0.02f))};
}

Shape Post(int rings) {
    // `rings` is one past the last ring, so the post ends just above the highest balls: at 2.95
    // with 3 rings, the topmost of which is at 2.6.
    const float top = RingHeight(rings) - 0.15f;
    const Shape cap = Lathe({{0.2f, top - 0.05f}, {0.5f, top}, {0.4f, top + 0.2f}, {0, top + 0.3f}});
    return {Lathe({{0.2f, 0}, {0.2f, top}}, 6).Painted(Palette::DARK_STEEL), cap.Painted(HANDLE)};
}

Shape Collar() {
    return Lathe({{0.3f, -0.25f}, {0.78f, -0.1f}, {0.78f, 0.1f}, {0.2f, 0.18f}}).Painted(Palette::INDIGO);
}

// A cook's knife standing on the end of its handle, with its edge towards +x.
Shape Knife() {
    const Shape blade =
        Prism({{-0.14f, 0.8f}, {0.3f, 0.8f}, {0.3f, 1.5f}, {0.14f, 1.95f}, {-0.14f, 2.4f}}, 0.08f);
    const Shape edge =
        Prism({{0.3f, 0.8f}, {0.46f, 0.8f}, {0.46f, 1.55f}, {0.24f, 2.08f}, {-0.14f, 2.4f}}, 0.03f);
    return {Box({0.28f, 0.72f, 0.2f}).Painted(HANDLE).At(UP * 0.36f),
            Box({0.42f, 0.12f, 0.24f}).Painted(Palette::MONEY).At({0.03f, 0.75f, 0}),
            blade.Graded(BLADE, BLADE.Lighter(0.25f)), edge.Painted(BLADE.Lighter(0.6f))};
}

// Each is twisted about its length so that the runner sees its flat, with the edge outwards.
Object& AddKnife(Object& collar, int index) {
    // The half step puts the knives at 30, 90, 150 degrees and so on, never at the very front or
    // back. There `root.x` would be about zero, and the mirroring below needs a clear side.
    const float angle = (static_cast<float>(index) + 0.5f) * 360 / KNIFE_COUNT, heading = angle + 180;
    const Vec3 root = RingPoint(angle, KNIFE_ROOT_RADIUS);
    // Mirroring puts the edge on the outer side, left or right. The twist cancels the heading that
    // the object gets below, so the flat keeps facing the runner while the lean still follows the
    // heading. Both differ from knife to knife, hence a mesh for each index.
    const Mesh mesh = SharedMesh("rack knife " + std::to_string(index), [=] {
        return Knife().Scaled({glm::sign(root.x), 1, 1}).Turned({0, -heading, 0});
    });
    Object& knife = AddModel(collar, "Knife", mesh, root, Surface::Glossy).GetObject();
    // The heading turns the knife's forward away from the post, so the lean takes its tip
    // outwards.
    return knife.SetLocalEuler({KNIFE_LEAN, heading, 0});
}

void AddKnives(BallStubController& target, Object& post) {
    constexpr float START_Y = BallStubController::RACK_START_Y;
    // The rule sets the collar's local height, so its mount makes up the difference.
    Object& mount = post.AddChild("Mount", UP * (COLLAR_HEIGHT - START_Y));
    Object& collar = AddModel(mount, "Collar", SharedMesh("rack collar", Collar), UP * START_Y).GetObject();
    target.knifeParent = collar;
    for (int i = 0; i < KNIFE_COUNT; ++i) target.childKnifes.push_back(AddKnife(collar, i));
}

void AddRing(BallStubController& target, Object& post, int balls, int ring) {
    Object& rig = post.AddChild("Ring", UP * RingHeight(ring));
    // The colours hold one entry for each step, so `ring` must stay below STEP_COUNT.
    for (int seat = 0; seat < BallsInRing(balls, ring); ++seat)
        AddMiniBall(target, rig, seat, RING_COLORS[ring]);
    target.rigs.push_back(rig);
}

void ShakePost(const Animator& animator) {
    if (animator.State() != BallStubController::HIT_TRIGGER) return;
    const float progress = std::min(animator.StateTime() / SHAKE_SECONDS, 1.f);
    // Three half swings that die away: after 0.05 seconds progress is 1/6 and the lean 5 degrees,
    // and after 0.15 seconds it is -3. At progress 1 the fading factor is exactly zero, so the
    // post ends upright and the test below leaves it alone.
    const Quat lean =
        FromEuler({0, 0, std::sin(progress * PI * SHAKE_SWINGS) * (1 - progress) * SHAKE_DEGREES});
    // Posing it again at rest would have every ball placed anew in every step.
    if (animator.GetObject().LocalRotation() != lean) animator.GetObject().SetLocalRotation(lean);
}

void BuildKnifeRack(Object& rack, int balls) {
    const int rings = RingCount(balls);
    auto& target = rack.Add<BallStubController>();
    AddModel(rack, "Block", SharedMesh("rack block", ChoppingBlock));

    const Mesh postMesh = SharedMesh("rack post " + std::to_string(rings), [rings] { return Post(rings); });
    Object& post = AddModel(rack, "Post", postMesh, UP * BLOCK_HEIGHT, Surface::Glossy).GetObject();
    target.cornBase = post.Add<Animator>();
    target.cornBase->pose = ShakePost;
    AddKnives(target, post);
    for (int ring = 0; ring < rings; ++ring) AddRing(target, post, balls, ring);
    // Counted from the ground, so the block is added: 4.2 with 3 rings, which clears the cap.
    FinishTarget(target, Tags::BALL_STUB, BLOCK_HEIGHT + RingHeight(rings) + 0.6f);
}

} // namespace

Piece ReadKnifeRack(Fields& fields) {
    return ReadTarget(fields, BuildKnifeRack);
}
