#include "content/track/screws.h"

#include <cmath>

#include "content/kit/parts.h"
#include "content/palette.h"
#include "content/track_layout.h"
#include "core/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/random.h"
#include "engine/tween/tween_animation.h"
#include "workshop/screws/screw_controller.h"

namespace {

using namespace Shapes;
using ScrewType = ScrewController::ScrewType;

constexpr int BED_COLUMNS = 14, ROWS_BEFORE_START = 14;
// The heads are painted just above the deck, in stretches that are culled one by one.
constexpr float BED_Y = 0.015f, STRETCH_LENGTH = 20;

constexpr float HEAD_RADIUS = 0.235f, SLOT_LENGTH = 0.29f, SLOT_WIDTH = 0.07f;
constexpr float HOLE_RADIUS = 0.275f, HOLE_Y = 0.03f;
constexpr float SHANK_LENGTH = 1.45f, THREAD_TURNS = 6;
// A first strike draws the model this much further out than the rule lifts its object.
constexpr float EXTRA_RISE = STRUCK_SCREW_HEIGHT - 0.4f, EXTRA_RISE_SECONDS = 0.4f;
constexpr float POP_SECONDS = 0.25f, LOOSE_LENGTH_SHARE = 0.6f;

struct Finish {
    const char* name;
    Color head, struckHead, shank, ground;
};

constexpr Finish ROAD_FINISH{"road screw", Palette::STEEL, Color::Hex(0x0A9BFF), Color::Hex(0xEAF4FF),
                             Palette::WOOD};
constexpr Finish GATE_FINISH{"gate screw", Palette::MONEY, Palette::MONEY, Palette::ORANGE,
                             Palette::DARK_STEEL};
constexpr Finish STRONG_GATE_FINISH{"strong gate screw", Color::Hex(0xFF6FB5), Color::Hex(0xFF4FA3),
                                    Palette::TOKEN, Palette::DARK_STEEL};

const Finish& FinishOf(const ScrewController& screw) {
    if (screw.currentScrewType == ScrewType::OnGround) return ROAD_FINISH;
    return screw.screwCoefficient > 1 ? STRONG_GATE_FINISH : GATE_FINISH;
}

Color SlotColor(const Finish& finish) {
    return finish.head.Mixed(Palette::INK, 0.62f);
}

// 1 inside an edge and 0 outside it, blended across about a pixel.
float Inside(float distanceOutside) {
    return Clamp(0.5f - distanceOutside / 0.014f, 0, 1);
}

Color PaintTile(const Finish& finish, Vec2 uv) {
    const Vec2 point = (uv - 0.5f) * SCREW_SPACING;
    const float radius = glm::length(point);
    const float shadow = Inside(glm::length(point + Vec2{0, 0.022f}) - HEAD_RADIUS - 0.014f);
    const Color ground = finish.ground.Darker(0.28f * shadow);

    const float rim = Inside(HEAD_RADIUS - 0.04f - radius), towardsLight = point.y / HEAD_RADIUS;
    const Color metal =
        finish.head.Lighter(0.25f + 0.25f * towardsLight).Darker(rim * 0.1f * (1 - towardsLight));
    const Vec2 diagonal = glm::abs(Vec2{point.x + point.y, point.x - point.y}) / std::sqrt(2.f);
    const float slot = Inside(std::max(std::min(diagonal.x, diagonal.y) - SLOT_WIDTH / 2,
                                       std::max(diagonal.x, diagonal.y) - SLOT_LENGTH / 2));
    return ground.Mixed(metal.Mixed(SlotColor(finish), slot), Inside(radius - HEAD_RADIUS));
}

Sprite Tile(const Finish& finish) {
    return Sprite::Painted(finish.name, 64, 64, [&finish](Vec2 uv) { return PaintTile(finish, uv); });
}

// One turn of the thread. Its origin is white, for the parts of a screw that have none.
Sprite Thread() {
    return Sprite::Painted("screw thread", 16, 16, [](Vec2 uv) {
        return Color::WHITE.Darker(Clamp(0.1f - 0.6f * std::cos((uv.x + uv.y) * 2 * PI), 0, 0.45f));
    });
}

// With the top of its head at the origin.
Shape StruckScrew(const Finish& finish) {
    constexpr float RADIUS = HEAD_RADIUS + 0.09f, HEAD_DEPTH = 0.24f;
    const Shape slot =
        Floor({SLOT_LENGTH + 0.06f, SLOT_WIDTH + 0.02f}).At(UP * 0.012f).Painted(SlotColor(finish));
    const Shape head{Disc(RADIUS, 8).Painted(finish.struckHead.Lighter(0.1f)),
                     Lathe({{0.16f, -HEAD_DEPTH}, {RADIUS, 0}}).Painted(finish.struckHead),
                     slot.Turned({0, 45, 0}), slot.Turned({0, -45, 0})};
    const Shape shank = Lathe({{0.12f, -SHANK_LENGTH}, {0.19f, -HEAD_DEPTH}}, 5).Painted(finish.shank);
    return {head.Tiled({0, 0}), shank.Tiled({1, THREAD_TURNS})};
}

// It stays behind when the screw rises, and covers the painted head.
void AddHole(Object& screw) {
    static const Mesh mesh = Disc(HOLE_RADIUS, 10).Painted(Color::Hex(0x5E3A26)).Build();
    AddModel(*screw.Parent(), "Hole", mesh, screw.LocalPosition() + UP * (HOLE_Y - SCREW_ORIGIN_HEIGHT),
             Surface::Unlit);
}

// Forwards, so that it stays in view while the runner rides on.
void AddTumble(Object& screw) {
    const Vec3 place = screw.Position();
    RandomStream random{static_cast<uint64_t>(ToInt(place.x * 100 + place.z * 1000))};
    auto& body = screw.Add<Rigidbody>();
    body.releaseVelocity = {random.Float(-2.5f, 2.5f), random.Float(2.5f, 5), random.Float(0.5f, 3)};
    body.releaseSpin = {random.Float(-500, 500), -360, random.Float(-500, 500)};
}

// A screw that has fallen out of sight never comes back, and a big screwdriver drops hundreds in a level.
class GoneWhenHidden : public Component {
    void OnDisable() override { GetObject().Destroy(); }
};

void AddStruckLook(Object& screw) {
    ScrewController& controller = *screw.Get<ScrewController>();
    const Finish& finish = FinishOf(controller);
    AddHole(screw);
    AddTumble(screw);

    Object& worldUnits = screw.AddChild("Struck").SetLocalScale(1 / SCREW_SCALE);
    worldUnits.Add<GoneWhenHidden>();
    const Mesh mesh = SharedMesh(finish.name, [&finish] { return StruckScrew(finish); });
    MeshRenderer& renderer = AddModel(worldUnits, "Nail", mesh, UP * -SCREW_ORIGIN_HEIGHT, Surface::Glossy);
    renderer.texture = Thread();
    Object& nail = renderer.GetObject();
    controller.nailMesh = nail;

    const Tween rise =
        controller.Animate(nail).MoveLocalY(EXTRA_RISE - SCREW_ORIGIN_HEIGHT).Over(EXTRA_RISE_SECONDS);
    // The stretched model snaps up to its object, so that it tumbles about its own middle.
    const auto pop = [rise](Component& owner) {
        rise.Kill();
        owner.Animate().ScaleY(LOOSE_LENGTH_SHARE).Over(POP_SECONDS);
        return owner.Animate().MoveLocalY(SHANK_LENGTH * LOOSE_LENGTH_SHARE / 2).Over(POP_SECONDS);
    };
    controller.dismountAnimation = nail.Add<TweenAnimation>(pop, false);
}

// The collider fills the screw's cell of the grid, so that a bit always finds a screw.
ScrewController& AddScrew(Object& screw) {
    constexpr float THICKNESS = 0.02f;
    screw.layer = Layers::SCREW;
    screw.Add<BoxCollider>(Vec3{ScrewParentManager::CELL.x, THICKNESS, ScrewParentManager::CELL.y},
                           UP * (-SCREW_ORIGIN_HEIGHT / SCREW_SCALE));
    auto& controller = screw.Add<ScrewController>();
    controller.addStruckLook = AddStruckLook;
    return controller;
}

// One quad for the screws from `first` to `last` of a row.
Shape PaintedRun(Vec3 first, Vec3 last) {
    const float width = last.x - first.x + SCREW_SPACING.x;
    return Floor({width, SCREW_SPACING.y})
        .Tiled({width / SCREW_SPACING.x, 1})
        .At({(first.x + last.x) / 2, BED_Y, first.z});
}

// Resting screws have no model of their own: their heads are painted on the deck, a run at a time.
void AddPaintedHeads(Object& bed) {
    std::vector<Shape> stretches;
    const int count = bed.ChildCount();
    for (int first = 0, last = 0; last < count; ++last) {
        const Vec3 end = bed.Child(last).LocalPosition();
        const bool runGoesOn = last + 1 < count && glm::distance(bed.Child(last + 1).LocalPosition(),
                                                                 end + RIGHT * SCREW_SPACING.x) < 0.01f;
        if (runGoesOn) continue;
        stretches.resize(ToInt(end.z / STRETCH_LENGTH) + 1);
        stretches.back().Add(PaintedRun(bed.Child(first).LocalPosition(), end));
        first = last + 1;
    }
    for (const Shape& stretch : stretches)
        AddModel(bed, "Heads", stretch.Build()).texture = Tile(ROAD_FINISH);
}

} // namespace

std::vector<Sprite> ScrewPictures() {
    return {Tile(ROAD_FINISH), Tile(GATE_FINISH), Tile(STRONG_GATE_FINISH), Thread()};
}

void AddScrewBed(Object& root, const std::vector<Footprint>& clearings) {
    const Vec2 start{0, -ROWS_BEFORE_START * SCREW_SPACING.y};
    Object& bed = root.AddChild("Screw Bed", {start.x, 0, start.y});
    auto& grid = bed.Add<ScrewParentManager>();
    grid.screwTemplate = AddScrew;
    grid.scaleFactor = SCREW_SCALE;
    grid.roadWidth = (BED_COLUMNS - 1) * SCREW_SPACING.x / 2;
    grid.roadLength = Track::SCREW_BED_END - start.y - SCREW_SPACING.y / 2;
    grid.yPos = SCREW_ORIGIN_HEIGHT;
    grid.isLeftOut = [clearings, start](Vec2 place) {
        const Footprint head = Footprint::Around(2 * HEAD_RADIUS, HEAD_RADIUS, HEAD_RADIUS).At(start + place);
        return std::any_of(clearings.begin(), clearings.end(),
                           [&head](const Footprint& clearing) { return clearing.Overlaps(head); });
    };
    grid.CreateScrews();
    AddPaintedHeads(bed);
}

void AddGateScrew(Object& parent, Vec3 localPosition, float coefficient) {
    static const Mesh tile =
        Floor(SCREW_SPACING).At(UP * -SCREW_ORIGIN_HEIGHT).Scaled(1 / SCREW_SCALE).Build();
    Object& screw =
        parent.AddChild("Screw", localPosition + UP * SCREW_ORIGIN_HEIGHT).SetLocalScale(SCREW_SCALE);
    ScrewController& controller = AddScrew(screw);
    controller.currentScrewType = ScrewType::OnGate;
    controller.screwCoefficient = coefficient;
    controller.meshRenderer = screw.Add<MeshRenderer>(tile);
    controller.meshRenderer->texture = Tile(FinishOf(controller));
}
