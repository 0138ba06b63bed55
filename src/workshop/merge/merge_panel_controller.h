#pragma once

#include "core/data/gun_part_types.h"
#include "core/panels/panel.h"

class Button;
class CollectableCounterController;
class SkipAdsCounterController;
class Text;

// The screen of the merge stop: the counts of parts, the damage per second, the offer of more parts, and
// the buttons that merge and that start the fight. In the tutorial level it reveals these step by step.
// Its own object carries the tutorial's backdrop image and a canvas for its sorting order.
class MergePanelController : public Panel {
public:
    // They only show the counts, in their first child.
    Ref<Button> scopeButton, bodyButton, barrelButton, magButton;
    // Copies of these fly to the part buttons when the offer is taken.
    Ref<Object> bodyIcon, scopeIcon, barrelIcon, magIcon;
    Ref<Button> fightButton, mergeButton;
    Ref<Text> fightButtonText, mergeButtonText;

    // The offer. Its token field is a child of its button, and so hides with it.
    Ref<Button> additionalPartsButton, additionalPartsSkipAdsField;
    Ref<Object> additionalPartsRewardedIcon;
    Ref<Text> additionalPartsSkipAdsText, additionalGunPartsText, additionalGunPartsLevelText;

    Ref<SkipAdsCounterController> skipAdsCounter;
    Ref<CollectableCounterController> collectableCounter;
    Ref<Text> levelText, noAvailableSpotText, newBodyLevelUnlockedText;

    Ref<Object> dpsPanel;
    Ref<Text> newDPSRecordText, currentDPSText, bestDPSText;

    Ref<Button> firstStepDoneButton, thirdStepDoneButton;
    Ref<Object> firstStepParent, secondStepParent, fourthStepParent, fightStepParent;

    void Initialize() override;

    // The refresh.
    void SetMergePanel(bool showNoSpotText);
    void SetDPS(float dps);
    void SetFightButton(bool fightButtonActivated);
    void ShowNewLevelUnlockedTest(const std::string& text);
    Vec2 PartButtonPosition(MergeItemType type) const;

    // How many parts of each type the offer gives.
    static int CalculateAdditionalGunPartAmount();
    // Grants the offer.
    void CreateNewGunParts();

private:
    enum class TutorialStep { Parts, Merge, Merging, Damage, Fight };

    void OnEnable() override;

    void SetAllButtons();
    void SetPartButtons();
    void SetButton(Button& button, int count) const;
    void SetLevelText();
    void FlashNoSpotText();
    Button& PartButton(MergeItemType type) const;

    void MergeButtonClicked();
    void DisableAllButtons();
    void EnableAllButtons();
    void SetButtonsEnabled(bool enabled);
    void StartShootingPhase();

    bool IsOfferLeft() const;
    void SetAdditionalPartButton();
    void ChangeAdditionalPartsButton(bool condition, Color color);
    void AddNewPartRewarded();
    void BuyNewPartsWithTokens();
    void SendIconToButton(MergeItemType type);
    void EffectTargetButton(Button& button, Object& iconCopy);

    void ScaleDPSPanel();
    void Flash(Ref<Text> text, Color color, float seconds, float secondsBack);
    Tween FadeInAndOut(Ref<Text> text, float secondsIn, float secondsOut);

    void ShowTutorialStep();
    void GoToTutorialStep(TutorialStep step);
    void CompleteFirstTutorialStep();
    void CompleteSecondTutorialStep();
    void CompleteTutorialStep();
    void CompleteThirdTutorialStep();

    bool isTextFlashing = false;
    bool autoMergeAnimStarted = false;
    int additionalGunPartButtonClickAmount = 0;
    // Granted parts that are still flying to their buttons, and have not been counted yet.
    int grantsOnTheirWay = 0;
    TutorialStep tutorialStep = TutorialStep::Parts;
    bool isDPSPanelScaling = false;
    float lastAchievedDPS = 0;
};

// The game scene's merge screen.
MergePanelController& MergePanel();
