/*
 * Turns the level's fields into pieces for stat gates, skill gates, the double hand gate and
 * pairs. Reading and building are separate: a reader takes the fields into a small plan and
 * returns a Piece whose build function holds a copy of it, so that no fields are needed when the
 * gate is made. Each builder adds its controller first, then trigger and frame, and only then what
 * hangs on the frame. A pair reads both members with the same code as single gates and builds them
 * as children of one object.
 */
#include "content/gates/gates.h"

#include "content/gates/gate_boarding.h"
#include "content/gates/gate_kit.h"
#include "content/palette.h"
#include "content/stickmen/gate_stickmen.h"
#include "content/track_layout.h"
#include "core/tags.h"
#include "runner/gates/double_gate_manager.h"
#include "runner/gates/layer_gate_controller.h"
#include "runner/gates/normal_gate_controller.h"
#include "runner/gates/runner_buff_gate_controller.h"
#include "runner/movement.h"

using namespace Shapes;

namespace {

using Stickman = GateController::GateStickman;

constexpr float STICKMAN_DISTANCE = 2;
// A quarter of the road from its middle, so each gate of a pair is centred on its own half.
constexpr float PAIR_X = Track::WIDTH / 4;
constexpr float DOUBLE_HAND_WIDTH = Track::WIDTH - 0.2f;

struct Stat {
    GateBuffType type;
    const char* icon;
};

// All that a level says about one stat gate. It is held by value, as the build function outlives
// the fields it was read from.
struct StatGate {
    Stat stat;
    float value;
    bool grows;
    int growthLevels;
    float growthFactor;
    int movement;
    Stickman stickman;
    Boarding boarding;
    ScrewPlate plate;
};

struct Skill {
    GunBuffs buff;
    Color color;
};

void AddStickmen(GateController& gate, Stickman stickman) {
    if (stickman == Stickman::None) return;
    // Both places and both builders are set whichever stickman is chosen; gateStickman alone tells
    // them apart.
    gate.gateStickman = stickman;
    // A little to the side, so that the icon can still be seen.
    gate.HittingStickmanSpawnPoint =
        gate.GetObject().AddChild("Hitter's Place", {1.1f, 0, -STICKMAN_DISTANCE});
    gate.PushingStickmanSpawnPoint =
        gate.GetObject().AddChild("Pusher's Place", {-1.1f, 0, -STICKMAN_DISTANCE});
    gate.HittingStickman = BuildHitterStickman;
    gate.PushingStickman = BuildPusherStickman;
}

void BuildStatGate(Object& object, const StatGate& plan) {
    const bool isLocked = plan.boarding.damage > 0;
    // The two controllers are different types, so one branch is cast to their common base to give
    // the conditional a single type.
    GateController& gate = isLocked ? static_cast<GateController&>(object.Add<LayerGateController>())
                                    : object.Add<NormalGateController>();
    gate.currentGateBuffType = plan.stat.type;
    gate.BuffAmount = plan.value;
    gate.shouldIncreaseAmountPerLevel = plan.grows;
    gate.numOfIncreasePerLevel = plan.growthLevels;
    gate.increasePerLevelMultiplier = plan.growthFactor;
    gate.gateMovement = plan.movement;

    // The order matters from here on: the frame creates the model that the value, icon and
    // boarding are added to, and the look that colours the plate's rim.
    AddGateTrigger(gate, Tags::GATE);
    gate.GateLabelText = AddGateFrame(gate, Palette::GOOD);
    // The value goes on top, clear of the runner's hands and of a stickman.
    gate.GateValueText = AddWorldText(*gate.GateModel, "", 2.5f, {0, 2.9f, GATE_FACE_Z}, GATE_WIDTH - 1.25f);
    AddWorldImage(*gate.GateModel, Sprite::Icon(plan.stat.icon), Vec2{1.6f}, {0, 0.98f, GATE_FACE_Z});
    // Comes after the label is stored, because it writes "Locked" into it.
    if (isLocked) plan.boarding.AddTo(*object.Get<LayerGateController>());
    plan.plate.AddTo(gate);
    AddStickmen(gate, plan.stickman);
}

// The z is used only to decide whether the gate gets a plate. It is passed in because the members
// of a pair take it from the pair's own fields.
Piece ReadStatGateAt(Fields& fields, float z) {
    const StatGate plan{
        .stat = fields.Choice<Stat>("stat", {{"screw_power", {GateBuffType::ScrewPower, "upgrade_power"}},
                                             {"screw_rate", {GateBuffType::ScrewRate, "upgrade_rate"}},
                                             {"range", {GateBuffType::Range, "gate_range"}},
                                             {"fire_rate", {GateBuffType::FireRate, "gate_fire_rate"}},
                                             {"fire_power", {GateBuffType::FirePower, "gate_fire_power"}}}),
        .value = fields.Number("value"),
        .grows = fields.Flag("grows"),
        .growthLevels = fields.WholeNumber("growth_levels", 0, 1000, 4),
        .growthFactor = fields.Number("growth_factor", 1),
        .movement = ReadMovement(fields),
        .stickman = fields.Choice<Stickman>(
            "stickman", {{"hitter", Stickman::HittingStickman}, {"pusher", Stickman::PushingStickman}},
            Stickman::None),
        .boarding = Boarding::Read(fields),
        .plate = ScrewPlate::Read(fields, z)};

    // A stickman stands 2 before the gate and gets 1 more behind it, so the ground reaches back to
    // at least -3. A plate that reaches farther still decides.
    Footprint footprint = plan.plate.Ground();
    if (plan.stickman != Stickman::None) footprint.min.y = std::min(footprint.min.y, -STICKMAN_DISTANCE - 1);
    // A stickman ties the gate to the shooting half. Only a gate that stays in place clears the
    // screws beneath it.
    return {.build = [plan](Object& object) { BuildStatGate(object, plan); },
            .footprint = footprint,
            .half = plan.stickman == Stickman::None ? Piece::Half::Either : Piece::Half::Shooting,
            .clearsScrews = plan.movement == Movement::None};
}

// The stars stand in an arch over the header.
Vec3 StarPlace(int index) {
    // Offset from the middle star, which is central when the count is odd. The middle one is at x
    // 0 and height 6.05, its neighbours at 0.82 to either side and 5.95, and the next at 1.64 and
    // 5.65: the drop grows with the square of the distance.
    const auto fromMiddle = static_cast<float>(index - RunnerBuffGateController::STAR_COUNT / 2);
    return {fromMiddle * 0.82f, GATE_HEIGHT + 0.85f - fromMiddle * fromMiddle * 0.1f, -0.1f};
}

Shape StarRims() {
    Shape rims;
    // One mesh holds all the rims. They use StarPlace like the stars themselves, a little larger
    // and 0.08 behind, so each star keeps a dark edge wherever the arch is moved.
    for (int i = 0; i < RunnerBuffGateController::STAR_COUNT; ++i)
        rims.Add(Prism(StarOutline(0.56f, 0.34f), 0.1f).At(StarPlace(i) + FORWARD * 0.08f));
    return rims.Painted(Palette::INK);
}

void AddStars(RunnerBuffGateController& gate) {
    const Mesh star = SharedMesh("Gate Star", [] {
        return Prism(StarOutline(0.42f, 0.24f), 0.04f).Graded(Color::Hex(0xFFB01F), Color::Hex(0xFFEB66));
    });
    AddModel(*gate.GateModel, "Star Rims", SharedMesh("Gate Star Rims", StarRims), {}, Surface::Unlit);
    // Every star shares one mesh but has its own renderer, kept in the gate by index, so that each
    // can be filled separately.
    for (int i = 0; i < RunnerBuffGateController::STAR_COUNT; ++i) {
        gate.GateStars[i] = AddModel(*gate.GateModel, "Star", star, StarPlace(i), Surface::Unlit);
        gate.GateStars[i]->emptyColor = Color::Hex(0xC5CDEB);
    }
    gate.ConfettiParticle =
        gate.GetObject().AddChild("Confetti", {0, GATE_HEIGHT, -0.6f}).Add<ParticleSystem>(Confetti(18));
}

void BuildSkillGate(Object& object, Skill skill, int movement, ScrewPlate plate) {
    auto& gate = object.Add<RunnerBuffGateController>();
    gate.currentGateBuffType = GateBuffType::GunBuff;
    gate.gateGunBuff = skill.buff;
    gate.gateMovement = movement;
    gate.GateSprites = {Sprite::Icon("shot_ice"), Sprite::Icon("shot_piercing"), Sprite::Icon("shot_grenade"),
                        Sprite::Icon("shot_spread")};

    AddGateTrigger(gate, Tags::GATE);
    gate.GateLabelText = AddGateFrame(gate, skill.color);
    // The image starts without a picture; the ones to choose from are in GateSprites.
    gate.CurrentSprite = AddWorldImage(*gate.GateModel, {}, Vec2{2.9f}, {0, 2.1f, GATE_FACE_Z});
    AddStars(gate);
    plate.AddTo(gate);
}

// The same steps as for a stat gate, but without stickman or lock, so its ground is just that of
// the plate and it fits either half.
Piece ReadSkillGateAt(Fields& fields, float z) {
    const auto skill = fields.Choice<Skill>("buff", {{"ice", {GunBuffs::Ice, Color::Hex(0x22C3F0)}},
                                                     {"piercing", {GunBuffs::Piercing, Palette::TOKEN}},
                                                     {"grenade", {GunBuffs::Grenade, Palette::ORANGE}},
                                                     {"spread", {GunBuffs::Spread, Color::Hex(0xF263D0)}}});
    const int movement = ReadMovement(fields);
    const ScrewPlate plate = ScrewPlate::Read(fields, z);
    return {.build = [=](Object& object) { BuildSkillGate(object, skill, movement, plate); },
            .footprint = plate.Ground(),
            .clearsScrews = movement == Movement::None};
}

void BuildDoubleHandGate(Object& object) {
    auto& gate = object.Add<NormalGateController>();
    AddGateTrigger(gate, Tags::FORCE_DOUBLE_HAND_GATE, DOUBLE_HAND_WIDTH);
    // Both texts are fixed and written here; neither is handed to the controller.
    AddGateFrame(gate, Palette::MONEY, DOUBLE_HAND_WIDTH).text = "Double Hand";
    AddWorldText(*gate.GateModel, "x2", 3.2f, {0, 2.1f, GATE_FACE_Z});
    // One hand on each side of the "x2". The negative scale on the left mirrors the icon, so the
    // two face each other as a left and a right.
    for (const float side : {-1.f, 1.f}) {
        AddWorldImage(*gate.GateModel, Sprite::Icon("gate_hand"), Vec2{2.3f},
                      {side * 2.7f, 2.1f, GATE_FACE_Z})
            .GetObject()
            .SetLocalScale({side, 1, 1});
    }
}

Piece ReadPairMember(Fields& pair, const std::string& side, float x) {
    Fields fields = pair.Group(side);
    const float z = pair.Number("z");
    // A "buff" field makes the member a skill gate; otherwise it is read as a stat gate. The check
    // for unread fields has to wait until the reader has taken its own.
    Piece member = fields.Has("buff") ? ReadSkillGateAt(fields, z) : ReadStatGateAt(fields, z);
    fields.RefuseUnread();
    member.kind = side;
    // Relative to the pair, which itself stands at z, so the member only moves sideways.
    member.position = {x, 0};
    return member;
}

} // namespace

Piece ReadStatGate(Fields& fields) {
    return ReadStatGateAt(fields, fields.Number("z"));
}

Piece ReadSkillGate(Fields& fields) {
    return ReadSkillGateAt(fields, fields.Number("z"));
}

Piece ReadDoubleHandGate(Fields&) {
    // In most levels it is gone at once, and must leave no bare patch.
    return {.build = BuildDoubleHandGate,
            .footprint = Footprint::Around(DOUBLE_HAND_WIDTH, 1, 1),
            .clearsScrews = false};
}

Piece ReadGatePair(Fields& fields) {
    const Piece left = ReadPairMember(fields, "left", -PAIR_X),
                right = ReadPairMember(fields, "right", PAIR_X);
    // The colliders can be widened only after both members are built. Every child of the pair must
    // be a gate with a box collider here, so anything else put under the pair would break the
    // loop. Centred a quarter of the road from the middle, boxes half the road wide meet at x 0.
    const auto build = [left, right](Object& pair) {
        pair.Add<DoubleGateManager>();
        left.AddTo(pair);
        right.AddTo(pair);
        // There is no slipping through between the two.
        for (const Ref<Object> gate : pair.Children()) gate->Get<BoxCollider>()->size.x = Track::HALF_WIDTH;
    };
    // The ground is the smallest rectangle round both members. If the left one fits either half,
    // the right one decides, so one member with a stickman ties the whole pair to the shooting
    // half. One moving member is enough to keep the screws in place.
    return {.build = build,
            .footprint = {glm::min(left.OnRoad().min, right.OnRoad().min),
                          glm::max(left.OnRoad().max, right.OnRoad().max)},
            .half = left.half == Piece::Half::Either ? right.half : left.half,
            .clearsScrews = left.clearsScrews && right.clearsScrews};
}
