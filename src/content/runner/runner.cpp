#include "content/runner/runner.h"

#include "content/guns/gun.h"
#include "content/kit/parts.h"
#include "content/runner/gloves.h"
#include "content/runner/run_cameras.h"
#include "content/runner/screwdriver_models.h"
#include "content/runner/stroke_effects.h"
#include "content/scenes/game_scene.h"
#include "content/track/screws.h"
#include "content/track_layout.h"
#include "core/item_variable_manager.h"
#include "core/layers.h"
#include "engine/render/animator.h"
#include "engine/scene/spline_follower.h"
#include "runner/guns/model_list.h"
#include "runner/player_controller.h"
#include "runner/wall_stop_rule.h"
#include "workshop/screws/gun_trail_controller.h"
#include "workshop/screws/hands_screw_driver_controller.h"
#include "workshop/screws/screw_driver_bottom_handler.h"
#include "workshop/screws/screw_driver_handler.h"
#include "workshop/screws/screw_drivers_controller.h"

namespace {

// Narrow, so that steering decides what the runner touches.
constexpr Vec3 BODY_SIZE{0.6f, 4, 1}, BODY_CENTER{0, 2, 0.5f};
constexpr Vec3 GUN_ROW_POSITION{0, 1, 0};
// The right hand comes in from here when the level appears.
constexpr Vec3 HAND_ENTRANCE{3, 3, -3};
constexpr float HAND_SCALE = 1.15f;
// From the right hand to the text of its stroke, which lies over road that has been passed and hides no gate.
constexpr Vec3 TEXT_PLACE{1.75f, -3, -1.9f};
// How far from the middle of the road a screwdriver may reach.
constexpr float REACH = Track::HALF_WIDTH - 0.1f;

// The ride would drag the bits off their screws at once. So while the body rises, the parts hang back over
// the place they struck and come up with the screws' heads. On the way down, when the bits look for
// screws, they are exactly where the body is.
struct Bite {
    void operator()(const Animator& animator) {
        Object& parts = animator.GetObject();
        const Object& body = *parts.Parent();
        const float depth = -body.LocalPosition().y / ScrewDriverHandler::STROKE_DEPTH;
        if (depth >= std::exchange(lastDepth, depth)) {
            struckZ = body.Position().z;
            parts.SetLocalPosition({});
            return;
        }
        const Vec3 toHeads{0, -(1 - depth) * (ScrewDriverHandler::STROKE_DEPTH - STRUCK_SCREW_HEIGHT),
                           struckZ - body.Position().z};
        const float hold = glm::smoothstep(0.f, HOLDING_DEPTH, depth);
        parts.SetLocalPosition(toHeads * hold / ScrewDriverHandler::RESTING_SCALE);
    }

    // Above this share of the stroke's depth they start to let go.
    static constexpr float HOLDING_DEPTH = 0.3f;

    float lastDepth = 0, struckZ = 0;
};

void AddGlove(Object& parent, Side side) {
    MeshRenderer& hand = AddModel(parent, "Hand", nullptr, UP * ScrewdriverModel::GRIP_Y);
    const auto wear = [&hand, side](int index) { hand.mesh = GloveMesh(index, side); };
    parent.Add<HandsScrewDriverController>().hands =
        hand.GetObject().SetLocalScale(HAND_SCALE).Add<ModelList>(wear);
}

// The shadow that shows where the bits will land.
void AddAimMark(Object& screwdriver, Vec2 size, float x) {
    const float mountY = -GunTrailController::OVER_ROAD - PlayerController::RIGHT_HAND_POSITION.y;
    Object& trail = screwdriver.AddChild("Trail Mount", {x, mountY, 0})
                        .AddChild("Trail", UP * GunTrailController::OVER_ROAD);
    trail.SetLocalEuler({90, 0, 0}).Add<GunTrailController>();
    AddBlobShadow(trail.AddChild("Level").SetLocalEuler({-90, 0, 0}), size * 1.3f + 1.1f);
}

Object& AddScrewdriver(Object& hand, const ScrewdriverModel& model, Side side) {
    const float x = model.outwards * SignOf(side);
    Object& screwdriver = hand.AddChild("Screwdriver");
    screwdriver.SetActive(false);
    auto& handler = screwdriver.Add<ScrewDriverHandler>();
    Object& body = screwdriver.AddChild("Body", RIGHT * x).SetLocalScale(ScrewDriverHandler::RESTING_SCALE);
    handler.screwDriverObject = body;

    Object& parts = body.AddChild("Parts").SetLocalScale(1 / ScrewDriverHandler::RESTING_SCALE);
    AddModel(parts, "Housing", model.housing, {}, Surface::Glossy);
    handler.screwDriverTop = AddModel(parts, "Handle", model.handle, {}, Surface::Glossy).GetObject();
    for (const Vec3& place : model.bitPlaces) {
        Object& bit = AddModel(parts, "Bit", model.bit, place, Surface::Glossy).GetObject();
        handler.screwDriverBottoms.push_back(bit.Add<ScrewDriverBottomHandler>());
    }
    AddGlove(parts, side);
    parts.Add<Animator>().pose = Bite{};

    const Vec3 textPlace = TEXT_PLACE * Vec3{SignOf(side), 1, 1};
    handler.screwDriverBase = screwdriver.AddChild("Base", textPlace - ScrewDriverHandler::TEXT_OFFSET);
    auto& sparkle = screwdriver.AddChild("Sparkle", {x, 0.5f, 0}).Add<ParticleSystem>(StageChangeBursts());
    sparkle.followsObject = true;
    handler.screwdriverParticle = sparkle;
    AddAimMark(screwdriver, model.size, x);
    return screwdriver;
}

ScrewDriversController& AddHand(Object& runner, Side side) {
    Object& hand = runner.AddChild(side == Side::Left ? "Left Hand" : "Right Hand",
                                   HAND_ENTRANCE * Vec3{SignOf(side), 1, 1});
    auto& controller = hand.Add<ScrewDriversController>();
    controller.screwParticle = BuildScrewDust;
    controller.screwIncreaseAmountText = BuildExperienceText;
    for (const ScrewdriverModel& model : ScrewdriverModels()) {
        controller.screwDrivers.push_back(AddScrewdriver(hand, model, side));
    }
    return controller;
}

void FillCatalogue(GameController& controller) {
    controller.itemVariableManager->gloves = GloveCatalogue();
    controller.itemVariableManager->screwDrivers = ScrewdriverCatalogue();
    for (const ScrewdriverModel& model : ScrewdriverModels()) {
        const float limit =
            REACH - PlayerController::RIGHT_HAND_POSITION.x - model.outwards - model.size.x / 2;
        controller.doubleHandPlatformLimits.push_back({-limit, limit});
    }
}

} // namespace

void AddRunner(GameScene& scene) {
    FillCatalogue(scene.controller);

    Object& carrier = scene.root.AddChild("Track Follower");
    auto& follower = carrier.Add<SplineFollower>();
    follower.path = {{}, FORWARD * Track::LENGTH};

    Object& runner = carrier.AddChild("Runner");
    AddTrigger(runner, Layers::PLAYER, BODY_SIZE, BODY_CENTER);
    auto& player = runner.Add<PlayerController>();
    player.follower = follower;
    player.rightHandScrewDriversController = AddHand(runner, Side::Right);
    player.leftHandScrewDriversController = AddHand(runner, Side::Left);
    player.gunTemplate = BuildGun;
    player.GunParent = runner.AddChild("Guns", GUN_ROW_POSITION);
    runner.Add<WallStopRule>().player = player;

    AddRunCameras(carrier, player);
    scene.controller.playerController = player;
}
