/*
 * Supplies the parts that the gate builders share: frame, trigger, meter, bolts, confetti and the
 * plate of screws. Shapes are measured from the gate's origin on the ground, with the runner
 * coming from -z. AddGateFrame has to run before ScrewPlate::AddTo, because the plate's rim takes
 * its colour from the look that the frame sets. The meshes are shared by name, so whatever changes
 * a shape must be part of its name.
 */
#include "content/gates/gate_kit.h"

#include <fmt/core.h>

#include "content/palette.h"
#include "content/track/screws.h"
#include "content/track_layout.h"
#include "core/layers.h"
#include "core/tags.h"

using namespace Shapes;

namespace {

constexpr float POST_WIDTH = 0.48f, HEADER_HEIGHT = 1.15f, HEADER_DEPTH = 0.6f;
// With a gate 5.2 high the opening is 4.05 and the header's middle is at 4.625.
constexpr float OPENING_HEIGHT = GATE_HEIGHT - HEADER_HEIGHT, HEADER_Y = GATE_HEIGHT - HEADER_HEIGHT / 2;
constexpr float TRIGGER_DEPTH = 0.6f;

constexpr int PLATE_COLUMNS = 6, PLATE_ROWS = 12;
constexpr Vec2 PLATE_SIZE{SCREW_SPACING.x * PLATE_COLUMNS, SCREW_SPACING.y* PLATE_ROWS};
// The rim fills what the screws leave of the gate's width, half on each side, so the columns
// together must stay narrower than the gate.
constexpr float PLATE_TOP = 0.12f, RIM_WIDTH = (GATE_WIDTH - PLATE_SIZE.x) / 2;

float PostX(float width) {
    return width / 2 - 0.3f;
}

// In greys, for the gate's look to tint.
Shape FrameShape(float width) {
    const Shape post = Cylinder(POST_WIDTH / 2, OPENING_HEIGHT).At({PostX(width), OPENING_HEIGHT / 2, 0});
    const Shape foot = RoundedBox({0.6f, 0.5f, 1}, 0.14f).At({PostX(width), 0.2f, 0});
    const Shape header = RoundedBox({width, HEADER_HEIGHT, HEADER_DEPTH}, 0.22f).At({0, HEADER_Y, 0});
    const Color shade = Color::WHITE.Darker(0.2f);
    return {post.WithMirrorX().Graded(shade, Color::WHITE), foot.WithMirrorX().Painted(shade), header};
}

// White collars round the posts.
Shape TrimShape(float width) {
    const Shape collar = Lathe({{POST_WIDTH / 2, -0.16f}, {0.34f, 0}, {POST_WIDTH / 2, 0.16f}}, 6);
    // One collar is at 0.6 and the other at 0.6 + 3.05 = 3.65, which is 0.4 below the header.
    return collar.At({PostX(width), 0.6f, 0}).Repeated(2, {0, OPENING_HEIGHT - 1, 0}).WithMirrorX();
}

Shape PanelShape(float width) {
    return Quad({PostX(width) * 2, OPENING_HEIGHT})
        .At({0, OPENING_HEIGHT / 2, 0})
        .Graded(Color::WHITE.WithAlpha(0.95f), Color::WHITE.WithAlpha(0.6f));
}

Shape IceShape(float width) {
    // The block is larger than the gate on every side, from 0.2 under the ground to 0.2 over the
    // header, so the whole frame is inside it. Its front is at -0.75, and the glints lie just
    // before that.
    const Shape block =
        RoundedBox({width + 0.3f, GATE_HEIGHT + 0.4f, 1.5f}, 0.4f).At({0, GATE_HEIGHT / 2, 0});
    const Shape glints = Shape{Quad({0.3f, 1.7f}), Quad({0.12f, 1.1f}).At({0.35f, 0, 0})}
                             .Turned({0, 0, -35})
                             .At({0.9f - width / 2, 1.9f, -0.77f});
    const Shape shard = Cone(0.55f, 0, 1.7f, 4).Turned({-20, 0, -14}).At({width / 2 - 0.3f, 0.7f, -0.8f});
    const Shape icicles =
        Cone(0, 0.26f, 1.1f, 4).At({-1.2f, OPENING_HEIGHT - 0.3f, -0.85f}).Repeated(3, {1.2f, 0, 0});
    return Shape{block.Graded(Color::Hex(0x14BEFF, 0.95f), Color::Hex(0xB5F4FF, 0.6f)), shard.WithMirrorX(),
                 icicles, glints};
}

Mesh MeshOfWidth(const char* name, Shape (*shape)(float), float width) {
    // The width is in the name because the same shape is built for gates of different widths.
    // Under one name the double hand gate would share the usual gate's mesh.
    return SharedMesh(fmt::format("Gate {} {}", name, width), [=] { return shape(width); });
}

Shape PlateRim() {
    const float height = PLATE_TOP + 0.08f;
    // The side pieces are only as long as the plate, and the end pieces run the full width of the
    // gate and close the corners. The rim stands 0.08 above the plate's top.
    const Shape side = Box({RIM_WIDTH, height, PLATE_SIZE.y}).At({(PLATE_SIZE.x + RIM_WIDTH) / 2, 0, 0});
    const Shape end = Box({GATE_WIDTH, height, RIM_WIDTH}).At({0, 0, (PLATE_SIZE.y + RIM_WIDTH) / 2});
    return Shape{side.WithMirrorX(), end.Around(2)}.At({0, height / 2, 0});
}

// A cannon at either post fires up and ahead, and leaves the middle clear for the hands or the guns.
Template TakenBurst(float width) {
    // Takes the usual confetti and narrows it into a faster, tighter jet. This relies on Confetti
    // returning at least one burst.
    std::vector<Burst> bursts = Confetti(22);
    Burst& confetti = bursts.front();
    confetti.direction = {0, 1, 0.9f};
    confetti.speed = {14, 30};
    confetti.spread = 22;
    confetti.radius = 0.3f;
    // The cannon is made once and kept by the closure, which places it at both posts for each
    // effect. The 1.2 seconds outlast the longest confetti life of 1.1, so no piece is cut off in
    // flight.
    return [cannon = OneShotEffect(std::move(bursts)), width](Object& effect) {
        constexpr float SECONDS = 1.2f;
        for (const float side : {-1.f, 1.f})
            cannon(
                effect.AddChild("Cannon", {side * PostX(width), 0, 1.5f}).SetLocalEuler({0, 0, side * -10}));
        DestroyAfter(effect, SECONDS);
    };
}

} // namespace

GateLook LookIn(Color color) {
    return {color, color.Lighter(0.12f)};
}

void AddGateTrigger(GateController& gate, const char* tag, float width) {
    gate.GetObject().tag = tag;
    // The origin is on the ground, so the box is raised by half its height. A pair of gates later
    // widens this same collider to close the space between them.
    AddTrigger(gate.GetObject(), Layers::GATE, {width - POST_WIDTH, GATE_HEIGHT, TRIGGER_DEPTH},
               {0, GATE_HEIGHT / 2, 0});
    gate.GateParticle = TakenBurst(width);
}

// Stores the new model and both looks in the gate, but not the label: it starts empty, and the
// caller writes its text or hands it to the controller.
Text& AddGateFrame(GateController& gate, Color color, float width) {
    gate.positiveLook = LookIn(color);
    gate.negativeLook = LookIn(Palette::BAD);

    Object& model =
        AddModel(gate.GetObject(), "Frame", MeshOfWidth("Frame", FrameShape, width), {}, Surface::Glossy)
            .GetObject();
    gate.GateModel = model;
    AddModel(model, "Trim", MeshOfWidth("Trim", TrimShape, width)).drawDistance = 60;
    AddBlobShadow(model, {width * 1.25f, 2});

    gate.GradientMeshRenderer =
        AddModel(model, "Panel", MeshOfWidth("Panel", PanelShape, width), {}, Surface::Unlit);
    gate.GradientMeshRenderer->transparent = true;
    gate.GateIceModel = AddModel(model, "Ice", MeshOfWidth("Ice", IceShape, width), {}, Surface::Unlit);
    gate.GateIceModel->transparent = true;

    return AddWorldText(model, "", 0.85f, {0, HEADER_Y, -HEADER_DEPTH / 2 - 0.02f}, width - 0.45f);
}

Image& AddMeter(Object& parent, Vec2 size, Vec3 position, Color color) {
    constexpr float BORDER = 0.07f;
    // The outermost image is the dark border, and the dim track and the fill are its children.
    // Callers reach the whole meter through the fill's parent.
    Object& meter =
        AddWorldImage(parent, Sprite::RoundedBox(size.y / 2), size, position, Palette::INK).GetObject();
    // The corner radius shrinks by the border too, so the edge is equally thick round the corners.
    // A meter 0.55 high has radii of 0.275 and 0.205. The height must be more than twice the
    // border.
    const Sprite bar = Sprite::RoundedBox(size.y / 2 - BORDER);
    AddWorldImage(meter, bar, size - 2 * BORDER, {}, Palette::INK.Lighter(0.28f));
    Image& fill = AddWorldImage(meter, bar, size - 2 * BORDER, {}, color);
    fill.fillAmount = 0;
    return fill;
}

Shape BoltShape(Color color) {
    // The bolt is built standing up, with the head from 0 to 0.5 and the shank below, and the
    // final turn points its top to -z. The cross floats 0.08 above the head so that it stays
    // visible.
    const Shape head = Lathe({{1, 0}, {0.85f, 0.5f}, {0.85f, 0.5f}, {0, 0.5f}}, 6);
    const Shape shank = Lathe({{0.3f, -2.5f}, {0.45f, 0}}, 4);
    const Shape cross{Floor({1.1f, 0.3f}), Floor({0.3f, 1.1f})};
    return Shape{head.Painted(color), shank.Painted(color.Darker(0.25f)),
                 cross.At({0, 0.58f, 0}).Painted(Palette::INK)}
        .Turned({-90, 0, 0});
}

Template BoltSparks() {
    return OneShotEffect({{.colors = {Palette::MONEY, Color::WHITE, Palette::ORANGE},
                           .count = 7,
                           .life = {0.25f, 0.45f},
                           .speed = {3, 6},
                           .size = {0.16f, 0.3f},
                           .spread = 80,
                           .gravity = 14}});
}

// A single burst, of which only the count varies. TakenBurst changes its aim, speed, spread and
// radius afterwards.
std::vector<Burst> Confetti(int count) {
    return {{.sprite = {},
             .colors = {Palette::MONEY, Palette::GOOD, Palette::VIDEO, Palette::BAD, Palette::TOKEN,
                        Color::WHITE},
             .count = count,
             .life = {0.7f, 1.1f},
             .speed = {9, 20},
             .size = {0.22f, 0.4f},
             .direction = {0, 1, 0.6f},
             .spread = 50,
             .radius = 1.2f,
             .gravity = 10,
             .drag = 2,
             .endSize = 0.4f,
             .spin = 540}};
}

ScrewPlate ScrewPlate::Read(Fields& fields, float gateZ) {
    // A gate exactly at the boundary already counts as in the shooting half. The strength is not
    // read there, so a level that still gives it leaves that field unread.
    if (gateZ >= Track::SHOOTING_HALF_START) return {};
    return {true, fields.Positive("screw_strength", 1)};
}

void ScrewPlate::AddTo(GateController& gate, float gap) const {
    if (!exists) return;
    // Counted back from the gate: the gap, one rim, then half the plate. The near edge of the rim
    // thus lies exactly `gap` before the gate.
    const Vec3 middle{0, 0, -gap - RIM_WIDTH - PLATE_SIZE.y / 2};

    gate.GateSidesModel =
        AddModel(gate.GetObject(), "Plate Rim", SharedMesh("Gate Plate Rim", PlateRim), middle);
    // The colour is copied once, so the frame must have set the look by now.
    gate.GateSidesModel->color = gate.positiveLook.frame;
    gate.GateSidesModel->GetObject().tag = Tags::GATE_SIDE;

    const Mesh floor =
        SharedMesh("Gate Plate", [] { return Floor(PLATE_SIZE).Painted(Palette::DARK_STEEL); });
    // The floor lies 0.02 below the height at which the screws are placed.
    AddModel(gate.GetObject(), "Plate", floor, middle + UP * (PLATE_TOP - 0.02f)).GetObject().tag =
        Tags::GATE_PLANE;

    Object& screws = gate.GetObject().AddChild("Screws", middle);
    screws.tag = Tags::GATE_SCREWS;
    for (int row = 0; row < PLATE_ROWS; ++row) {
        for (int column = 0; column < PLATE_COLUMNS; ++column) {
            // The half puts each screw in the middle of its cell, and taking off half the plate
            // centres the grid. Columns run from -2.5 to 2.5 spacings and rows from -5.5 to 5.5,
            // with row 0 farthest from the gate.
            const Vec2 place = (Vec2{column, row} + 0.5f) * SCREW_SPACING - PLATE_SIZE / 2.f;
            AddGateScrew(screws, {place.x, PLATE_TOP, place.y}, strength);
        }
    }
}

Footprint ScrewPlate::Ground(float gap) const {
    // Has to agree with AddTo: the gap, the plate and a rim at both ends. Pass the same gap to
    // both, or the reserved ground won't match what is built.
    return Footprint::Around(GATE_WIDTH, gap + (exists ? PLATE_SIZE.y + 2 * RIM_WIDTH : 0), USUAL_GAP);
}
