/*
 * Keeps the in-level experience meter in step with the current screwdriver and turns the
 * experience of a stroke into a delayed credit. A stroke's event plays the burst and schedules the
 * credit, while the game controller's event for a filled bar redraws captions and picture.
 */
#include "workshop/meters/screwdriver_slider_controller.h"

#include "core/game_controller.h"
#include "core/item_variable_manager.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/screen_burst.h"
#include "engine/widgets/text.h"
#include "workshop/screws/screw_driver_handler.h"

namespace {

constexpr float CREDIT_DELAY_SECONDS = 0.6f;
constexpr float STROKE_FILL_SPEED = 2;

std::string StageCaption(int index) {
    return "Lv" + std::to_string(index + 1);
}

} // namespace

void ScrewdriverSliderController::OnEnable() {
    GameController::OnScrewSliderFilled.SubscribeWhileEnabled(this,
                                                              &ScrewdriverSliderController::ChangeSlider);
    ScrewDriverHandler::OnScrewDriverXpTextEnable.SubscribeWhileEnabled(
        this, &ScrewdriverSliderController::CollectExperience);
}

void ScrewdriverSliderController::OnStart() {
    // The events report only later changes, so the state at the start is drawn here.
    InitialFill(StageProgress());
    ChangeSlider();
}

void ScrewdriverSliderController::ChangeSlider() {
    const GameController& game = *GameController::instance;
    const std::vector<ItemVariable>& catalogue = game.itemVariableManager->screwDrivers;
    const int index = game.GetCurrentScrewDriverIndex();
    // Guards the read of index + 1. With a last index of 4, index 3 shows "Lv4" and "Lv5" with a
    // picture, while index 4 shows "Lv5" and "Max" and hides the picture.
    const bool hasNext = index < game.GetLastScrewDriverIndex();

    currentLevelText->text = StageCaption(index);
    nextLevelText->text = hasNext ? StageCaption(index + 1) : "Max";
    nextScrewdriverImage->sprite = hasNext ? catalogue[index + 1].ItemImage : Sprite{};
    nextScrewdriverImage->GetObject().SetActive(hasNext);
}

void ScrewdriverSliderController::CollectExperience(Vec3 position, float screwXP) {
    experienceBurst->GetObject().SetPosition(Camera::WorldToScreen(position));
    experienceBurst->Play();
    // The call is this meter's own, so a credit that is pending at a restart ends with the scene.
    After(CREDIT_DELAY_SECONDS,
          [screwXP] { GameController::instance->CollectScrew(screwXP, STROKE_FILL_SPEED, false); });
}
