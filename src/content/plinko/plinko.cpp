/*
 * Builds the plinko section under the scene root and hands its parts to one PlinkoController,
 * which holds the cameras, boxes, bags and input that the builders return. Order counts here: each
 * part has to exist before the line that passes it on. At the end the game scene's own controller
 * gets the section, the end box and the road pieces.
 */
#include "content/plinko/plinko.h"

#include "content/plinko/approach.h"
#include "content/plinko/arrival_flight.h"
#include "content/plinko/bag_slots.h"
#include "content/plinko/cabinet.h"
#include "content/plinko/end_box.h"
#include "content/plinko/fairground.h"
#include "content/plinko/peg_board.h"
#include "content/plinko/upgrade_box.h"
#include "content/scenes/game_scene.h"
#include "engine/render/camera.h"
#include "plinko/bags/bag_drag_input.h"
#include "plinko/plinko_controller.h"

namespace {

constexpr Vec3 SECTION_ORIGIN{0, -26.03f, 430};

// It looks straight at the cabinet at that height, and sees that much of it from side to side.
VirtualCamera& AddCamera(Object& section, std::string name, float height, float width) {
    constexpr float DISTANCE = 34;
    Object& object = section.AddChild(std::move(name), {0, height, DISTANCE}).SetLocalEuler({0, 180, 0});
    auto& camera = object.Add<VirtualCamera>();
    // Lower than the run cameras' priorities of 9 and 10.
    camera.priority = -1;
    // Half the width over the distance is the tangent of half the angle: a width of 22 at 34 gives
    // atan(11 / 34), about 18 degrees, so a view of about 36.
    camera.fieldOfView = glm::degrees(2 * std::atan(width / 2 / DISTANCE));
    return camera;
}

constexpr float MONEY_TEXT_SIZE = 1.15f;

void BuildMoneyText(Object& object) {
    object.name = "Money Text";
    auto& text = object.Add<Text>("", MONEY_TEXT_SIZE);
    text.color = Color::Hex(0x8DFFB0);
    text.alwaysOnTop = true;
}

} // namespace

void AddPlinko(GameScene& scene) {
    Object& section = scene.root.AddChild("Plinko Section", SECTION_ORIGIN);
    auto& plinko = section.Add<PlinkoController>();
    plinko.plinkoWatchCamera = AddCamera(section, "Watch Camera", 18.5f, 22);
    plinko.mergeCamera = AddCamera(section, "Bag Camera", 7.2f, 18);
    plinko.directionalLight = scene.root.Find("Sun");
    plinko.moneyText = BuildMoneyText;

    // Shares the two cameras made above, so it has to come after them.
    auto& flight = section.Add<ArrivalFlight>();
    flight.watchCamera = plinko.plinkoWatchCamera;
    flight.bagCamera = plinko.mergeCamera;

    AddFairground(section);
    AddPegBoard(section);
    plinko.endBox = AddEndBox(section);
    plinko.upgradeBox = AddUpgradeBox(section);
    // The slots are built on the shutter that AddUpgradeBox has stored in its controller, so the
    // upgrade box must come first.
    plinko.bags = AddBagSlots(section, *plinko.upgradeBox->upgradeBoxInside);
    plinko.bagInput = section.Add<BagDragInput>();
    // Dragging starts switched off.
    plinko.bagInput->SetEnabled(false);

    scene.controller.plinkoSection = section;
    scene.controller.plinkoEndBoxController = plinko.endBox;
    scene.controller.plinkoRoad = AddPlinkoRoad(scene.root);
    scene.controller.plinkoSideBand = AddPlinkoSideBand(scene.root);
}
