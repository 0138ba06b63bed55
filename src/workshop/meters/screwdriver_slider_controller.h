#pragma once

#include "workshop/meters/slider_controller.h"

class ScreenBurst;
class Text;

// The experience meter of the in-level screen: the way to the next screwdriver, with its picture. It is
// also what credits a stroke's experience, once the sparks of that stroke have had time to fly to it.
class ScrewdriverSliderController : public SliderController {
public:
    Ref<Image> nextScrewdriverImage;
    Ref<Text> currentLevelText, nextLevelText;
    // Played on the screen where the experience was earned.
    Ref<ScreenBurst> experienceBurst;

    void ChangeSlider();

private:
    void OnEnable() override;
    void OnStart() override;

    void CollectExperience(Vec3 position, float screwXP);
};
