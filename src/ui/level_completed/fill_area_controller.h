#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class LevelCompletedPanel;
class Text;

// The glove meter: the outline of the next glove, which fills up a little with every completed level.
class FillAreaController : public Component {
public:
    Ref<Text> percentageText;
    Ref<Image> innerImageObject, outlineImageObject;

    // The values are shares from 0 to 1. Afterwards the screen offers the glove or opens its claim.
    void FillSlider(Sprite inner, Sprite outline, float startValue, float endValue, float time,
                    Ref<LevelCompletedPanel> screen);

private:
    void FillCompleteAction(bool isFull, Ref<LevelCompletedPanel> screen);
    void ShowPercentage(float percent);
};
