#pragma once

#include <queue>

#include "engine/scene/component.h"

// A bar that plays its fills one after another. A fill to full snaps it back to empty.
//
// It is filled while its screen is hidden too, so it belongs on an object that is always active, apart
// from the widgets that show it.
class QueuedFillMeter {
public:
    Ref<Image> fillArea;

    // `time` is the speed, in whole bars per second. The action follows only a fill to full.
    void Fill(float fillAmount, float time, std::function<void()> CompleteAction = {});
    // At once, past the queue.
    void InitialFill(float fillAmount);
    bool IsFilling() const { return isFilling; }

protected:
    explicit QueuedFillMeter(Component& owner) : owner(owner) {}

    // How far the player is from this screwdriver to the next, from 0 to 1.
    static float StageProgress();

private:
    struct FillAndAction {
        float fillAmount;
        std::function<void()> action;
        float speed;
    };

    void PlayNextFill();
    void EndFill(const FillAndAction& fill);

    Component& owner;
    std::queue<FillAndAction> sliderValues;
    bool isFilling = false;
};
