/*
 * Reads two kinds of level piece and builds them: a gate that shows a gun part over a meter, and
 * an area with a gun case behind a screw plate. Each Read function takes its fields at once and
 * returns a Piece whose build lambda holds copies of them, so building can happen later without
 * the fields. The Build functions then add a controller to the object and fill in its references
 * to the trigger, models, texts and meter. The footprint is worked out while reading, from the
 * same plate and gap that building uses, so the two must change together.
 */
#include "content/gates/take_apart.h"

#include <algorithm>

#include "content/gates/gate_kit.h"
#include "content/gates/gun_cases.h"
#include "content/guns/gun_parts.h"
#include "content/palette.h"
#include "core/tags.h"
#include "engine/tween/tween_animation.h"
#include "runner/movement.h"
#include "workshop/take_apart/gun_case_controller.h"
#include "workshop/take_apart/gun_part_gate_controller.h"
#include "workshop/take_apart/gun_strova_area_controller.h"

namespace {

constexpr Vec3 STAND_POSITION{0, 2.65f, -0.75f};
// The shown part is as large as fits in this, seen from its side.
constexpr Vec2 SHOWN_SIZE{2.5f, 1.8f};
constexpr float SWAY_DEGREES = 28;
constexpr float METER_Y = 0.95f, METER_WIDTH = 1.8f;

// Between the plate and the case. The trigger is at the case's front, so it sinks before the hands get there.
constexpr float CASE_GAP = 0.2f;

// Shows the level 0 model and returns the part itself, not the stand that sways. The cast needs
// both enums to number the parts alike.
Object& AddShownPart(Object& frame, GateGunPartType type) {
    const Mesh mesh = GunPartMesh(static_cast<MergeItemType>(type), 0);
    const Vec3 size = mesh->boundsMax - mesh->boundsMin, middle = (mesh->boundsMax + mesh->boundsMin) / 2.f;
    // The tighter of the two ratios wins, so neither side overflows. A part 1 long and 0.6 high
    // gets min(2.5, 1.8 / 0.6 = 3) = 2.5. Its width is left out, as it points away from the
    // viewer.
    const float scale = std::min(SHOWN_SIZE.x / size.z, SHOWN_SIZE.y / size.y);

    AddWorldImage(frame, Sprite::Glow(), Vec2{3.4f}, {0, STAND_POSITION.y - 0.3f, GATE_FACE_Z});
    // Starts at one end of the sway: from -118 degrees the tween turns 56 to -62 and back, so the
    // part is side-on, at -90, in the middle.
    Object& stand = frame.AddChild("Stand", STAND_POSITION).SetLocalEuler({0, -90 - SWAY_DEGREES, 0});
    stand.Add<TweenAnimation>([](Component& sway) {
        const Tween turn = sway.Animate().RotateBy({0, 2 * SWAY_DEGREES, 0}).Over(1.6f);
        return turn.Eased(Ease::InOutSine).Looped(Tween::FOREVER, Loop::Yoyo);
    });
    // The mesh's middle is moved onto the stand, so the part turns about its own centre. The
    // offset is multiplied by the scale because an object's own scale does not shrink its
    // position.
    return AddModel(stand, "Gun Part", mesh, -middle * scale, Surface::Glossy)
        .GetObject()
        .SetLocalScale(scale);
}

// Needs gate.GateModel to be set, so it runs after the frame is added. The two level texts start
// empty, 1.2 to either side of the meter's middle.
void AddPartMeter(GunPartGateController& gate) {
    Object& frame = *gate.GateModel;
    const Vec3 middle{0, METER_Y, -0.4f}, toNumber = RIGHT * (METER_WIDTH / 2 + 0.3f);
    gate.fillArea = AddMeter(frame, {METER_WIDTH, 0.62f}, middle, Palette::MONEY);
    gate.currentLevelText = AddWorldText(frame, "", 0.95f, middle - toNumber, 0.6f);
    gate.nextLevelText = AddWorldText(frame, "", 0.95f, middle + toNumber, 0.6f);
    gate.maximumText =
        AddWorldText(frame, "MAX", 1.3f, {0, STAND_POSITION.y - 0.3f, GATE_FACE_Z}, SHOWN_SIZE.x);
}

void BuildPartGate(Object& object, GateGunPartType type, int movement, ScrewPlate plate) {
    auto& gate = object.Add<GunPartGateController>();
    gate.currentGateBuffType = GateBuffType::BodyPart;
    gate.currentGateGunPartType = type;
    gate.gateMovement = movement;

    AddGateTrigger(gate, Tags::GUN_PART_GATE);
    gate.GateLabelText = AddGateFrame(gate, Palette::VIDEO);
    gate.currentSelectedPart = AddShownPart(*gate.GateModel, type);
    AddPartMeter(gate);
    plate.AddTo(gate);
}

void BuildArea(Object& object, GunCase gunCase, const std::vector<float>& needs, ScrewPlate plate) {
    auto& area = object.Add<GunStrovaAreaController>();
    area.neededAmounts = needs;
    area.screwParticle = BoltSparks();
    area.positiveLook = LookIn(GunCaseColor(gunCase));
    // Placed half its depth along, so the case's near side is at the object's origin and the far
    // side at z = 4.
    area.gunCase = AddGunCase(object, gunCase, {0, 0, GUN_CASE_DEPTH / 2});
    AddGateTrigger(area, Tags::GUN_STROVA_AREA);
    plate.AddTo(area, CASE_GAP);
}

} // namespace

Piece ReadPartGate(Fields& fields) {
    const auto type = fields.Choice<GateGunPartType>("part", {{"body", GateGunPartType::Body},
                                                              {"scope", GateGunPartType::Scope},
                                                              {"barrel", GateGunPartType::Barrel},
                                                              {"magazine", GateGunPartType::Magazine}});
    const int movement = ReadMovement(fields);
    const ScrewPlate plate = ScrewPlate::Read(fields, fields.Number("z"));
    // A gate counts as clearing the screws only if it stands still.
    return {.build = [=](Object& object) { BuildPartGate(object, type, movement, plate); },
            .footprint = plate.Ground(),
            .half = Piece::Half::Screw,
            .clearsScrews = movement == Movement::None};
}

Piece ReadTakeApartArea(Fields& fields) {
    // Levels number the cases from 1 and the enum from 0, so 3 becomes GunCase::Case3, whose value
    // is 2.
    const auto gunCase = static_cast<GunCase>(fields.WholeNumber("case", 1, 4, 1) - 1);
    const std::vector<float> needs = fields.Numbers("needs");
    const ScrewPlate plate = ScrewPlate::Read(fields, fields.Number("z"));
    Footprint footprint = plate.Ground(CASE_GAP);
    // The far end is replaced by 4 + 0.2 = 4.2, so the ground taken covers the case and the gap as
    // well as the plate.
    footprint.max.y = GUN_CASE_DEPTH + CASE_GAP;
    return {.build = [=](Object& object) { BuildArea(object, gunCase, needs, plate); },
            .footprint = footprint,
            .half = Piece::Half::Screw};
}
