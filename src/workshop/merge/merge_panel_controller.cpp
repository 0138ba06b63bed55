/*
 * Drives the merge screen: it turns part counts and damage from the merge zone into labels, button
 * states and short animations, and passes clicks back to that zone. SetMergePanel is the common
 * refresh, run again whenever the zone changes a single count, so the button states are worked out
 * anew from the counts and from autoMergeAnimStarted. That flag locks the buttons from the merge
 * click until the auto merge reports its end. Grants of extra parts reach the counts with a delay,
 * tracked by grantsOnTheirWay. While the tutorial has not been played, the refresh also applies
 * the current step, which runs from Parts through Merge, Merging and Damage to Fight.
 */
#include "workshop/merge/merge_panel_controller.h"

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/panels/panel_manager.h"
#include "core/remote_variables.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "services/event_controller.h"
#include "ui/counters/collectable_counter_controller.h"
#include "ui/counters/skip_ads_counter_controller.h"
#include "workshop/merge/auto_merge_controller.h"
#include "workshop/merge/merge_zone_controller.h"
#include "workshop/merge/part_models.h"

namespace {

constexpr float NO_SPOT_IN_SECONDS = 1.5f, NO_SPOT_OUT_SECONDS = 1;
constexpr float UNLOCKED_IN_SECONDS = 0.55f, UNLOCKED_OUT_SECONDS = 0.45f;

// Shared by the flight of the icons and the timer that raises the counts, so that the numbers
// change as the icons land.
constexpr float GRANT_SECONDS = 0.5f;
constexpr float BUTTON_PUNCH = 0.2f, BUTTON_PUNCH_SECONDS = 0.4f;

constexpr float RECORD_FLASH_SECONDS = 0.25f;
constexpr float CHANGE_FLASH_SECONDS = 0.35f, CHANGE_FLASH_BACK_SECONDS = 0.15f;
constexpr float RECORD_SWELL = 1.15f, RECORD_SWELL_SECONDS = 0.3f;

constexpr float TUTORIAL_MERGE_SECONDS = 2;
constexpr int FIRST_STEP_SORTING_ORDER = 3, LATER_STEP_SORTING_ORDER = 2;

Color LabelColor(bool enabled) {
    return enabled ? Color::WHITE : Color::GREY;
}

// Keeps the label's colour in step with the button, so a locked button also reads as grey.
void SetInteractable(Button& button, Text& label, bool interactable) {
    button.interactable = interactable;
    label.color = LabelColor(interactable);
}

} // namespace

MergePanelController& MergePanel() {
    return *PanelManager::GetPanel<MergePanelController>();
}

void MergePanelController::Initialize() {
    fightButton->onClick.Subscribe(this, &MergePanelController::StartShootingPhase);
    mergeButton->onClick.Subscribe(this, &MergePanelController::MergeButtonClicked);
    additionalPartsButton->onClick.Subscribe(this, &MergePanelController::AddNewPartRewarded);
    additionalPartsSkipAdsField->onClick.Subscribe(this, &MergePanelController::BuyNewPartsWithTokens);
    firstStepDoneButton->onClick.Subscribe(this, &MergePanelController::CompleteFirstTutorialStep);
    thirdStepDoneButton->onClick.Subscribe(this, &MergePanelController::CompleteThirdTutorialStep);
}

void MergePanelController::OnEnable() {
    AutoMergeController::OnAutoMergeCompleted.SubscribeWhileEnabled(this,
                                                                    &MergePanelController::EnableAllButtons);
    GameController::OnSkipAdsAmountChanged.SubscribeWhileEnabled(this, &MergePanelController::SetAllButtons);
    // Enabling starts the tutorial at its first step again; the step lives only in this object and
    // is not saved.
    tutorialStep = TutorialStep::Parts;
    isDPSPanelScaling = false;
}

void MergePanelController::SetMergePanel(bool showNoSpotText) {
    if (showNoSpotText) FlashNoSpotText();
    SetAllButtons();
    if (!Record().tutorialPlayed) ShowTutorialStep();
}

void MergePanelController::FlashNoSpotText() {
    // The exchange sets the flag and returns its old value, so a request during a running flash is
    // dropped. The flag falls after the fade out, 1.5 + 1 = 2.5 seconds later.
    if (std::exchange(isTextFlashing, true)) return;
    FadeInAndOut(noAvailableSpotText, NO_SPOT_IN_SECONDS, NO_SPOT_OUT_SECONDS).Then([this] {
        isTextFlashing = false;
    });
}

void MergePanelController::SetAllButtons() {
    skipAdsCounter->Set();
    collectableCounter->Set();
    SetPartButtons();
    SetAdditionalPartButton();
    SetLevelText();
}

void MergePanelController::SetPartButtons() {
    for (MergeItemType type : MERGE_ITEM_TYPES) {
        SetButton(PartButton(type), MergeZoneController::instance->PartCount(type));
    }
}

void MergePanelController::SetButton(Button& button, int count) const {
    Text& countText = *button.GetObject().Child(0).Get<Text>();
    countText.text = std::to_string(count);
    // Thrown parts lower the counts during an auto merge, and each change refreshes these buttons.
    // Without the flag in this test, such a refresh would unlock them in the middle of the merge.
    SetInteractable(button, countText, count > 0 && !autoMergeAnimStarted);
}

void MergePanelController::SetLevelText() {
    levelText->text = LevelCaption(Record().level);
}

Button& MergePanelController::PartButton(MergeItemType type) const {
    return *OfPartType(type, bodyButton, scopeButton, barrelButton, magButton);
}

Vec2 MergePanelController::PartButtonPosition(MergeItemType type) const {
    return PartButton(type).GetObject().Position();
}

void MergePanelController::MergeButtonClicked() {
    // In the tutorial the click moves the step on instead, and that path calls DisableAllButtons
    // itself. No event is sent for it.
    if (!Record().tutorialPlayed) {
        CompleteSecondTutorialStep();
        return;
    }
    DisableAllButtons();
    EventController::SendCustomEvent("merge_button_clicked");
}

// Besides locking the buttons this starts the auto merge. The lock comes first, so that refreshes
// caused by the merge already find the flag set; EnableAllButtons lifts it on
// OnAutoMergeCompleted.
void MergePanelController::DisableAllButtons() {
    SetButtonsEnabled(false);
    MergeZoneController::instance->GetObject().Get<AutoMergeController>()->StartAutoMerge();
}

void MergePanelController::EnableAllButtons() {
    SetButtonsEnabled(true);
}

void MergePanelController::SetButtonsEnabled(bool enabled) {
    // Must be set before the calls below, since SetPartButtons and SetFightButton read it.
    autoMergeAnimStarted = !enabled;
    SetPartButtons();
    SetInteractable(*mergeButton, *mergeButtonText, enabled);
    SetFightButton(enabled);
    ChangeAdditionalPartsButton(enabled, LabelColor(enabled));
}

// The caller's wish counts only while no auto merge runs, so a new damage value cannot unlock the
// fight in the middle of one.
void MergePanelController::SetFightButton(bool fightButtonActivated) {
    SetInteractable(*fightButton, *fightButtonText, fightButtonActivated && !autoMergeAnimStarted);
}

void MergePanelController::StartShootingPhase() {
    // A fight now would leave behind the parts that the player has just watched a video or paid for.
    if (grantsOnTheirWay > 0) return;
    MergeZoneController::instance->StartShootingPhase();
}

// The list holds rising level thresholds, and the amount is the position, counted from 1, of the
// first one above the current level. With {5, 10, 20}, level 4 gives 1, level 5 gives 2 because 5
// is not above 5, and level 10 gives 3.
int MergePanelController::CalculateAdditionalGunPartAmount() {
    const std::vector<int>& changes = RemoteVariables::additional_gun_part_level_changes;
    for (int i = 0; i < CountOf(changes); ++i) {
        if (changes[i] > Record().level) return i + 1;
    }
    // No threshold lies above the level. The amount stays at the length of the list, 3 in the
    // example of {5, 10, 20}, and an empty list still gives 1.
    return std::max(CountOf(changes), 1);
}

// The count rises in CreateNewGunParts, so videos and tokens draw on the same limit.
bool MergePanelController::IsOfferLeft() const {
    return Record().tutorialPlayed &&
           additionalGunPartButtonClickAmount < RemoteVariables::additional_gun_part_watch_amount;
}

void MergePanelController::SetAdditionalPartButton() {
    additionalPartsButton->GetObject().SetActive(IsOfferLeft());
    additionalGunPartsLevelText->text = std::to_string(CalculateAdditionalGunPartAmount()) + " PARTS";
    additionalPartsSkipAdsText->text = std::to_string(RemoteVariables::additional_gun_parts_skip_ads_amount);
}

void MergePanelController::ChangeAdditionalPartsButton(bool condition, Color color) {
    additionalPartsButton->interactable = condition;
    for (Ref<Text> text : {additionalGunPartsLevelText, additionalGunPartsText, additionalPartsSkipAdsText}) {
        text->color = color;
    }
    additionalPartsRewardedIcon->Get<Image>()->color = color;
    additionalPartsSkipAdsField->GetObject().Get<Image>()->color = color;
}

// After its last grant the offer stays up until the parts arrive, so both ways of paying test the limit.
void MergePanelController::AddNewPartRewarded() {
    using enum AdController::RewardTypes;
    // Indexed by the number of grants so far: the first one asks for AdditionalGunPart1, the
    // eighth for AdditionalGunPart8.
    static const std::vector REWARDS{AdditionalGunPart1, AdditionalGunPart2, AdditionalGunPart3,
                                     AdditionalGunPart4, AdditionalGunPart5, AdditionalGunPart6,
                                     AdditionalGunPart7, AdditionalGunPart8};
    if (!IsOfferLeft()) return;
    AdController::instance->ShowRewarded(
        Record().level, RewardCategory::Booster, PlacementSource::NormalLevel,
        EntryOrLast(REWARDS, additionalGunPartButtonClickAmount), this, [this] { CreateNewGunParts(); });
}

void MergePanelController::BuyNewPartsWithTokens() {
    if (!IsOfferLeft()) return;
    GameController::instance->SpendSkipAds(RemoteVariables::additional_gun_parts_skip_ads_amount,
                                           "additional_part_button", [this] { CreateNewGunParts(); });
}

void MergePanelController::CreateNewGunParts() {
    for (MergeItemType type : MERGE_ITEM_TYPES) SendIconToButton(type);
    ++grantsOnTheirWay;
    // The amount is worked out on landing and added to all four counts: an amount of 2 brings 8
    // parts in total. IncrementPartCounts does not refresh the screen, hence the call to
    // SetAllButtons after it.
    After(GRANT_SECONDS, [this] {
        --grantsOnTheirWay;
        MergeZoneController::instance->IncrementPartCounts(CalculateAdditionalGunPartAmount());
        SetAllButtons();
    });
    // Raised at once and not on landing, so that a further click during the flight already meets
    // the new limit.
    ++additionalGunPartButtonClickAmount;
}

void MergePanelController::SendIconToButton(MergeItemType type) {
    // The copy hangs on the panel's own object and starts at the offer's button. The original icon
    // stays in place for the next grant.
    const Ref<Object> icon =
        OfPartType(type, bodyIcon, scopeIcon, barrelIcon, magIcon)
            ->Copy({.parent = GetObject(), .position = additionalPartsButton->GetObject().Position()});
    // The callback holds the reference to the copy, because it has to destroy it once the part
    // button has been reached.
    Animate(icon).Move({PartButtonPosition(type), 0}).Over(GRANT_SECONDS).Then([this, type, icon] {
        EffectTargetButton(PartButton(type), *icon);
    });
}

void MergePanelController::EffectTargetButton(Button& button, Object& iconCopy) {
    Animate(button.GetObject()).PunchScale(Vec3{BUTTON_PUNCH}, 1, 1).Over(BUTTON_PUNCH_SECONDS);
    iconCopy.Destroy();
}

// The record is only read here; it is raised in MergeZoneController::StartShootingPhase, so values
// above it count as records until the fight starts. Record and change are judged apart: with a
// record of 10, going from 12 to 11 flashes the record text green and the current value red.
void MergePanelController::SetDPS(float dps) {
    bestDPSText->text = OneDecimalText(Record().highestDPS);
    const bool isRecord = dps > Record().highestDPS && Record().tutorialPlayed;
    newDPSRecordText->GetObject().SetActive(isRecord);
    if (isRecord) {
        ScaleDPSPanel();
        Flash(newDPSRecordText, Color::GREEN, RECORD_FLASH_SECONDS, RECORD_FLASH_SECONDS);
    }

    currentDPSText->text = OneDecimalText(dps);
    if (dps != lastAchievedDPS) {
        // An earlier flash may have been cut off halfway, so the text goes back to white before
        // the new one starts.
        currentDPSText->color = Color::WHITE;
        Flash(currentDPSText, dps > lastAchievedDPS ? Color::GREEN : Color::RED, CHANGE_FLASH_SECONDS,
              CHANGE_FLASH_BACK_SECONDS);
    }
    // Stored after the comparison above, which needs the previous value.
    lastAchievedDPS = dps;
    SetFightButton(dps > 0);
}

void MergePanelController::ScaleDPSPanel() {
    // A second record during the growth is ignored. The flag falls at full size, before the panel
    // shrinks, so a record from then on can make it swell again.
    if (std::exchange(isDPSPanelScaling, true)) return;
    const Ref<Object> panel = newDPSRecordText->GetObject().Parent();
    Animate(panel).Scale(RECORD_SWELL).Over(RECORD_SWELL_SECONDS).Then([this, panel] {
        isDPSPanelScaling = false;
        Animate(panel).Scale(1).Over(RECORD_SWELL_SECONDS);
    });
}

void MergePanelController::Flash(Ref<Text> text, Color color, float seconds, float secondsBack) {
    // The way back to white is a delayed tween of its own. Left alive from an earlier flash, it
    // would pull the text to white in the middle of this one.
    KillTweens(text);
    AnimateColor(text, color).Over(seconds);
    AnimateColor(text, Color::WHITE).Over(secondsBack).Delayed(seconds);
}

// Returns the fade out, which starts when the fade in ends, so an action chained to the result
// runs once the text is invisible again.
Tween MergePanelController::FadeInAndOut(Ref<Text> text, float secondsIn, float secondsOut) {
    AnimateAlpha(text, 1).Over(secondsIn);
    return AnimateAlpha(text, 0).Over(secondsOut).Delayed(secondsIn);
}

void MergePanelController::ShowNewLevelUnlockedTest(const std::string& text) {
    newBodyLevelUnlockedText->text = text;
    // Starts from full transparency, so that a message arriving during another one fades in from
    // nothing.
    newBodyLevelUnlockedText->color = Color::WHITE.WithAlpha(0);
    FadeInAndOut(newBodyLevelUnlockedText, UNLOCKED_IN_SECONDS, UNLOCKED_OUT_SECONDS);
}

// What is shown follows from the step alone, so that no refresh can hide the way on.
void MergePanelController::ShowTutorialStep() {
    using enum TutorialStep;
    firstStepParent->SetActive(tutorialStep == Parts);
    secondStepParent->SetActive(tutorialStep == Merge);
    mergeButton->GetObject().SetActive(tutorialStep == Merge);
    fourthStepParent->SetActive(tutorialStep == Damage);
    // Relies on the order of the enum: Damage and Fight show the panel, the three steps before
    // them hide it.
    dpsPanel->SetActive(tutorialStep >= Damage);
    fightStepParent->SetActive(tutorialStep == Fight);
    fightButton->GetObject().SetActive(tutorialStep == Fight);

    // While the tutorial's parts merge, the backdrop is off and none of the step objects above is
    // shown.
    GetObject().Get<Image>()->SetEnabled(tutorialStep != Merging);
    GetObject().Get<Canvas>()->sortingOrder =
        tutorialStep == Parts ? FIRST_STEP_SORTING_ORDER : LATER_STEP_SORTING_ORDER;
}

void MergePanelController::GoToTutorialStep(TutorialStep step) {
    // The step must change first, since the refresh shows whatever step is stored.
    tutorialStep = step;
    SetMergePanel(false);
}

void MergePanelController::CompleteFirstTutorialStep() {
    GoToTutorialStep(TutorialStep::Merge);
}

// The move to Merging hides the merge button before the merge starts. The next step follows from a
// timer of 2 seconds, not from the event that ends the auto merge.
void MergePanelController::CompleteSecondTutorialStep() {
    GoToTutorialStep(TutorialStep::Merging);
    DisableAllButtons();
    After(TUTORIAL_MERGE_SECONDS, [this] { CompleteTutorialStep(); });
}

void MergePanelController::CompleteTutorialStep() {
    GoToTutorialStep(TutorialStep::Damage);
}

void MergePanelController::CompleteThirdTutorialStep() {
    GoToTutorialStep(TutorialStep::Fight);
}
