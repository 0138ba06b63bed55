#pragma once

#include "core/panels/panel.h"
#include "engine/render/sprite.h"
#include "engine/scene/event.h"

class Button;
class CollectableCounterController;
class SkipAdsCounterController;
class Text;

// The screen of a level that is being played: the runner acts only while this is the current panel.
// It also flies every money pickup to the counter.
class GamePlayPanel : public Panel {
public:
    using SaveAction = std::function<void(float amount, bool saveCollectable)>;

    static inline Event<> OnGamePlayPanelShown, OnGamePlayPanelHide, OnLevelRestart, OnPauseButtonPressed;

    Ref<Button> pauseButton;
    bool showPauseButton = true;
    // The caption is the text of its first child.
    Ref<Object> levelTextObject;
    bool openLevelText = true;

    // Kept hidden: every level starts with both hands.
    Ref<Button> doubleHandButton;
    Ref<Image> middleIcon;
    Ref<Text> doubleHandRewardButtonLabel;
    Sprite doubleShootImage;

    Ref<Object> dpsPanel;
    Ref<Text> currentDPSText, bestDPSText;

    Ref<CollectableCounterController> collectableCounter;
    Ref<SkipAdsCounterController> skipAdsCounter;

    void Initialize() override;
    void Hide() override;
    void Show() override;

    void RetryButtonClicked() { OnLevelRestart.Raise(); }
    // The image rises from over the world point for half of `time` and flies to the counter for all of it.
    // Only then is the money credited, through `saveAction`.
    void SlideCollectableImageOnScreen(Vec3 position, const Template& imageTemplate, float time,
                                       bool saveCollectable, float amount, SaveAction saveAction);

private:
    void OnEnable() override;

    void PauseButtonClicked();
    void FlyToCounter(Ref<Object> image, float time, std::function<void()> credit);
    void ChangeMiddleIcon();
    void ActivateDPSPanel();
    void DoubleWeaponRewardedWatched();
};
