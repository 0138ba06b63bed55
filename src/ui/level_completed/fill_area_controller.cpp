/*
 * Animates the glove meter's picture and its percentage side by side, then hands control back to
 * the screen. A full meter leads to GloveSliderFilled; any other first moves out of the way and
 * then leads to OpenOtherFields.
 */
#include "ui/level_completed/fill_area_controller.h"

#include <cmath>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/level_completed/level_completed_panel.h"

namespace {

// Shares added up in floats can end just short of 1, so 0.99 and above count as full.
constexpr float FULL = 0.99f;
// Where the meter goes to make room for the claim.
constexpr Vec3 RESTING_POSITION{0, 400, 0};
constexpr float RESTING_SCALE = 1.2f, MOVE_SECONDS = 1;

float WholePercent(float share) {
    // In floats, 0.53 times 100 falls just short of 53.
    constexpr float ROUNDING = 1e-3f;
    return std::trunc(share * 100 + ROUNDING);
}

} // namespace

void FillAreaController::FillSlider(Sprite inner, Sprite outline, float startValue, float endValue,
                                    float time, Ref<LevelCompletedPanel> screen) {
    const float from = Clamp(startValue, 0, 1), to = Clamp(endValue, 0, 1);
    innerImageObject->sprite = std::move(inner);
    outlineImageObject->sprite = std::move(outline);
    innerImageObject->fillAmount = from;
    // Only the picture's animation reports the end, so the screen is called once although two
    // animations run.
    AnimateFill(innerImageObject, to).Over(time).Then([this, to, screen] {
        FillCompleteAction(to >= FULL, screen);
    });

    ShowPercentage(WholePercent(from));
    AnimateValue(WholePercent(from), WholePercent(to), [this](float percent) {
        ShowPercentage(percent);
    }).Over(time);
}

void FillAreaController::FillCompleteAction(bool isFull, Ref<LevelCompletedPanel> screen) {
    if (isFull) {
        screen->GloveSliderFilled();
        return;
    }
    Animate().MoveLocal(RESTING_POSITION).Over(MOVE_SECONDS);
    // The move and the scaling last equally long, so the claim opens when both are done.
    Animate().Scale(RESTING_SCALE).Over(MOVE_SECONDS).Then([screen] { screen->OpenOtherFields(); });
}

void FillAreaController::ShowPercentage(float percent) {
    percentageText->text = std::to_string(std::lround(percent)) + "%";
}
