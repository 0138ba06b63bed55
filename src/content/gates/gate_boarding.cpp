/*
 * Reads how a gate is locked and covers it with nailed layers: one on each post, then three planks
 * across the opening. Boarding::Read turns level fields into plain values, and AddTo builds from
 * them on a gate that already has its frame. Each layer hangs under gate.layerModel and holds a
 * nail followed by a holder for its contents. The nails go into gate.nails in the order in which
 * the layers are made, so the two lists match one to one.
 */
#include "content/gates/gate_boarding.h"

#include "content/gates/gate_kit.h"
#include "content/palette.h"
#include "core/layers.h"
#include "core/tags.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_animation.h"
#include "runner/gates/layer_gate_controller.h"

using namespace Shapes;

namespace {

constexpr Color TIMBER = Color::Hex(0xD9924A);
constexpr float PLANK_Z = -0.42f, PLANK_DEPTH = 0.16f;
// The same place that PostX in the gate kit gives a gate of the usual width, 4.2 / 2 - 0.3 = 1.8.
// Crates and balloons leave the posts if only one of the two is changed.
constexpr float POST_X = 1.8f;

// Height above the road, tilt in degrees, and how far along the tilted board the nail sits from
// its middle.
struct Plank {
    float y, tilt, nailX;
};

// They leave a gap for the hidden value.
constexpr Plank PLANKS[] = {{3.95f, -3, 0}, {1.45f, 7, 0.8f}, {0.65f, -6, -0.6f}};

Shape PlankShape() {
    const Shape board =
        Prism({{-2.05f, -0.3f}, {-1.93f, 0}, {-2.08f, 0.3f}, {2.02f, 0.3f}, {2.1f, -0.3f}}, PLANK_DEPTH);
    // The grain lies 0.015 in front of the board's face, so that the two surfaces don't share a
    // plane.
    const Shape grain{Quad({1.5f, 0.05f}).At({-0.6f, 0.1f, 0}), Quad({1.1f, 0.05f}).At({0.7f, -0.11f, 0})};
    return {board.Graded(TIMBER, Palette::WOOD),
            grain.At({0, 0, -PLANK_DEPTH / 2 - 0.015f}).Painted(TIMBER.Darker(0.25f))};
}

Shape CrateShape() {
    // The panel and its brace sit 0.015 and 0.03 proud of the box, whose half size is 0.45. The
    // quarter turn below puts a second copy on top; the other sides stay plain.
    const Shape face{Quad(Vec2{0.66f}).At({0, 0, -0.465f}).Painted(TIMBER.Darker(0.2f)),
                     Quad({0.95f, 0.15f}).Turned({0, 0, 45}).At({0, 0, -0.48f}).Painted(Palette::WOOD)};
    return {Box(Vec3{0.9f}).Painted(Palette::WOOD), face, face.Turned({90, 0, 0})};
}

// Its origin is the end of its string.
Shape BalloonShape() {
    // The skin is left unpainted so that the renderer's colour can tint it. It starts at 1, where
    // the string of length 1 ends.
    const Shape skin = Lathe({{0, 0}, {0.34f, 0.3f}, {0.48f, 0.68f}, {0.34f, 1.02f}, {0, 1.14f}}, 7);
    return {skin.At({0, 1, 0}), Quad({0.04f, 1}).At({0, 0.5f, 0}).Painted(Palette::INK)};
}

// Nails, planks and crates all come through here. The spin is only stored on the body, for when
// the thing is let go.
Object& AddLooseThing(Object& parent, std::string name, Mesh mesh, Vec3 position, Vec3 spin) {
    Object& thing = AddModel(parent, std::move(name), mesh, position).GetObject();
    thing.layer = Layers::DEBRIS;
    thing.Add<BoxCollider>(mesh->boundsMax - mesh->boundsMin);
    thing.Add<Rigidbody>().releaseSpin = spin;
    return thing;
}

// A nail and, after it, the holder of what it keeps in place. Returns the holder.
Object& AddLayer(LayerGateController& gate, Object& layer, Vec3 nailPosition) {
    const Mesh nail = SharedMesh("Gate Nail", [] { return BoltShape(Palette::STEEL).Scaled(0.27f); });
    gate.nails.push_back(AddLooseThing(layer, "Nail", nail, nailPosition, {300, 120, 0}));
    return layer.AddChild("Contents");
}

void AddPlank(LayerGateController& gate, const Plank& plank) {
    // The tilt is on the layer and not on the board, so the nail's place is measured along the
    // plank and stays on its front face. A steeper plank also spins more: a tilt of 7 gives 140,
    // and -3 gives -60.
    Object& layer =
        gate.layerModel->AddChild("Plank Layer", {0, plank.y, PLANK_Z}).SetLocalEuler({0, 0, plank.tilt});
    Object& holder = AddLayer(gate, layer, {plank.nailX, 0, -PLANK_DEPTH / 2});
    AddLooseThing(holder, "Plank", SharedMesh("Gate Plank", PlankShape), {}, {-200, 0, plank.tilt * 20});
}

// The side is -1 or 1 and mirrors place, turn and spin. The nail is 2.6 up the post, on its front,
// while the crate it holds stands on the ground before it, half its height of 0.9 above the
// origin.
void AddCrates(LayerGateController& gate, float side) {
    Object& layer = gate.layerModel->AddChild("Crate Layer", {side * POST_X, 0, 0});
    Object& holder = AddLayer(gate, layer, {0, 2.6f, -0.26f});
    AddLooseThing(holder, "Crate", SharedMesh("Gate Crate", CrateShape), {side * -0.2f, 0.45f, -1.05f},
                  {-180, side * 90, 0})
        .SetLocalEuler({0, side * 16, 0});
}

void AddBalloons(LayerGateController& gate, float side) {
    Object& layer = gate.layerModel->AddChild("Balloon Layer", {side * POST_X, 0.5f, -0.55f});
    // The holder starts at -7 degrees and the sway adds 14, so the balloons swing evenly between
    // -7 and 7. They turn about the ends of their strings, which are tied at the nail.
    Object& holder = AddLayer(gate, layer, {}).SetLocalEuler({-24, 0, -7});
    holder.Add<TweenAnimation>([](Component& sway) {
        return sway.Animate()
            .RotateBy({0, 0, 14})
            .Over(1.3f)
            .Eased(Ease::InOutSine)
            .Looped(Tween::FOREVER, Loop::Yoyo);
    });
    for (const float lean : {-1.f, 1.f}) {
        MeshRenderer& balloon =
            AddModel(holder, "Balloon", SharedMesh("Gate Balloon", BalloonShape), {}, Surface::Glossy);
        // The right post's balloons stand at -6 and 22 degrees and the left's at 6 and -22, as
        // mirror images. On both posts the one that tilts more is the BAD one.
        balloon.color = lean == side ? Palette::BAD : (side < 0 ? Palette::MONEY : Palette::VIDEO);
        balloon.GetObject().SetLocalEuler({0, 0, lean * 14 + side * 8}).tag = Tags::BALLOON;
    }
}

} // namespace

// Without a lock the damage stays 0, which BuildStatGate takes as not locked. The other two fields
// are then left unread.
Boarding Boarding::Read(Fields& fields) {
    if (!fields.Has("lock")) return {};
    return {fields.Positive("lock"),
            fields.Choice<bool>("contents", {{"crates", false}, {"balloons", true}}, false),
            fields.Flag("bar", true)};
}

void Boarding::AddTo(LayerGateController& gate) const {
    gate.layerStepCount = damage;
    gate.layerLook = LookIn(Color::Hex(0x7C88AD));
    gate.screwParticle = BoltSparks();
    gate.GateLabelText->text = "Locked";

    gate.isSliderActive = hasBar;
    // The meter is made even without a bar; isSliderActive carries that choice.
    gate.slider =
        AddMeter(*gate.GateModel, {GATE_WIDTH - 0.6f, 0.55f}, {0, GATE_HEIGHT + 0.5f, 0}, Palette::MONEY);
    gate.sliderParent = gate.slider->GetObject().Parent();

    // The model has to exist before the layers, which are all added to it.
    gate.layerModel = gate.GetObject().AddChild("Boarding");
    for (const float side : {-1.f, 1.f}) (hasBalloons ? AddBalloons : AddCrates)(gate, side);
    for (const Plank& plank : PLANKS) AddPlank(gate, plank);
}
