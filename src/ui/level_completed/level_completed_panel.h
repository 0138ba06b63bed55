#pragma once

#include <array>

#include "core/panels/panel.h"
#include "engine/scene/event.h"

class Button;
class CollectableCounterController;
class ScreenBurst;
class SkipAdsCounterController;
class Text;

// The reward screen at the end of a level. First the glove meter runs; then a pointer swings over five
// multipliers, and the player claims the one under it with a video or with tokens, or declines. Either
// way the next level follows.
class LevelCompletedPanel : public Panel {
public:
    // The dial's places count from the left. They are equally wide, and the pointer sweeps them all.
    static constexpr int PLACE_COUNT = 5;
    static constexpr float PLACE_DEGREES = 14, SWING_DEGREES = PLACE_COUNT * PLACE_DEGREES / 2;

    static inline Event<> OnLevelCompletedPanelShown, OnLevelCompletedPanelHide, OnSettingsButtonPressed,
        OnGloveSliderFilled;

    Ref<Object> level;
    Ref<Text> levelText;
    bool activateShowLevelText = true;
    Ref<Button> settingsButton;
    Ref<CollectableCounterController> cc;
    Ref<SkipAdsCounterController> ss;

    Ref<Object> levelCompletedText, gloveFillArea;
    // Takes the meter's place when that is not shown.
    Ref<Object> trophy;

    Ref<Object> claim3XObjects, pointerParent;
    std::array<Ref<Text>, PLACE_COUNT> barMultiplierTexts;
    Ref<Button> claimButton, skipAdsButton, noThanksButton;
    Ref<Text> rewardText, skipAdsButtonText, noThanksText;
    Ref<Image> moneyIcon, rewardedButton;
    Ref<ScreenBurst> moneyExplosion;

    // The place under a pointer that is turned by `angle`, in [0, 360], anticlockwise from upright.
    static int PlaceAt(float angle);

    void Initialize() override;
    void Hide() override;
    void Show() override;

    // The two ways on from the glove meter.
    void OpenOtherFields();
    void GloveSliderFilled();
    void OpenOtherFieldsAfterSkipAds() { OpenOtherFields(); }

    float RewardMultiplier() const { return rewardMultiplier; }

private:
    void OnEnable() override;
    void OnUpdate() override { UpdateValues(); }
    void OnDisable() override { StopRotation(); }

    void SetUpDial();
    void SetUpTopBar();
    void StartFirstShowing();
    void HandleGlovePopup();

    void StartRotation();
    void StopRotation();
    void UpdateValues();
    void MakeSelected(int place);
    float MultiplierAt(int place) const;
    float ExtraMoney() const;

    void ClaimReward();
    void GetLevelCompleteMoneyUsingSkipAds();
    void StartMoneyEffect();
    void RewardedFailure();
    void HoldForClaim();
    void SetButtonsUsable(bool areUsable);
    void CountUpMoney(float from, float to);
    void SettingsButtonClicked();

    float firstMultiplier = 1, secondMultiplier = 1, thirdMultiplier = 1;
    float rewardMultiplier = 1;
    int lastSelectedPlace = 0;
    // The level's money: that of the run and that of the peg board.
    float totalSessionEarning = 0;
    bool isPaid = false;
};
