#include "content/plinko/plinko.h"

#include <algorithm>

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
    camera.priority = -1;
    camera.fieldOfView = glm::degrees(2 * std::atan(width / 2 / DISTANCE));
    return camera;
}

// In a shower of coins their texts would pile up into a blur, so one shows only where there is room.
class MoneyText : public Listed<MoneyText> {
public:
    static constexpr float SIZE = 1.15f, LETTER_WIDTH = 0.62f * SIZE;

    explicit MoneyText(Ref<Text> text) : text(text) { text->SetEnabled(false); }

private:
    void OnStart() override {
        const bool hasRoom = std::ranges::none_of(AllLive(), [this](const MoneyText* other) {
            return other->text->IsEnabled() && Overlaps(*other);
        });
        text->SetEnabled(hasRoom);
    }

    bool Overlaps(const MoneyText& other) const {
        const Vec3 apart = glm::abs(GetObject().Position() - other.GetObject().Position());
        const float width = LETTER_WIDTH * (text->text.size() + other.text->text.size()) / 2;
        return apart.x < width && apart.y < 2 * SIZE;
    }

    Ref<Text> text;
};

void BuildMoneyText(Object& object) {
    object.name = "Money Text";
    auto& text = object.Add<Text>("", MoneyText::SIZE);
    text.color = Color::Hex(0x8DFFB0);
    text.alwaysOnTop = true;
    object.Add<MoneyText>(text);
}

} // namespace

void AddPlinko(GameScene& scene) {
    Object& section = scene.root.AddChild("Plinko Section", SECTION_ORIGIN);
    auto& plinko = section.Add<PlinkoController>();
    plinko.plinkoWatchCamera = AddCamera(section, "Watch Camera", 18.5f, 22);
    plinko.mergeCamera = AddCamera(section, "Bag Camera", 7.2f, 18);
    plinko.directionalLight = scene.root.Find("Sun");
    plinko.moneyText = BuildMoneyText;

    auto& flight = section.Add<ArrivalFlight>();
    flight.watchCamera = plinko.plinkoWatchCamera;
    flight.bagCamera = plinko.mergeCamera;

    AddFairground(section);
    AddPegBoard(section);
    plinko.endBox = AddEndBox(section);
    plinko.upgradeBox = AddUpgradeBox(section);
    plinko.bags = AddBagSlots(section, *plinko.upgradeBox->upgradeBoxInside);
    plinko.bagInput = section.Add<BagDragInput>();
    plinko.bagInput->SetEnabled(false);

    scene.controller.plinkoSection = section;
    scene.controller.plinkoEndBoxController = plinko.endBox;
    scene.controller.plinkoRoad = AddPlinkoRoad(scene.root);
    scene.controller.plinkoSideBand = AddPlinkoSideBand(scene.root);
}
