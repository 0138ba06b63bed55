/*
 * Runs the screen of a won level. The first showing fades in and plays the glove meter, which ends
 * either in the glove offer or in OpenOtherFields; a later showing goes straight to the claim.
 * There a pointer swings over five places, and the one under it sets the multiplier. A claim by ad
 * or by tokens stops the pointer, locks the buttons, adds the extra money to the bank and plays
 * the coin burst, whose end loads the next level. Declining loads it at once.
 */
#include "ui/level_completed/level_completed_panel.h"

#include "core/game_controller.h"
#include "core/item_variable_manager.h"
#include "core/number_text.h"
#include "core/panels/panel_manager.h"
#include "core/remote_variables.h"
#include "core/tessik_extensions.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/screen_burst.h"
#include "engine/widgets/text.h"
#include "services/ad_controller.h"
#include "ui/counters/collectable_counter_controller.h"
#include "ui/counters/skip_ads_counter_controller.h"
#include "ui/level_completed/fill_area_controller.h"
#include "ui/level_completed/glove_progress.h"
#include "ui/level_text.h"
#include "ui/popups/no_thanks_delay.h"
#include "ui/settings_panel.h"

namespace {

using Remote = RemoteVariables;

constexpr Color BACKGROUND{0, 0, 0, 0.9f}, SELECTED_CAPTION{0, 0.8235294f, 1, 1};
constexpr float BACKGROUND_FADE_SECONDS = 1, METER_SECONDS = 1.5f;
constexpr float POINTER_DEGREES_PER_SECOND = 75;
// The counter runs up while the coins land on it.
constexpr float FIRST_COIN_SECONDS = 0.6f, COUNT_UP_SECONDS = 0.35f;

} // namespace

void LevelCompletedPanel::Initialize() {
    const auto loadNextLevel = [] { GameController::instance->LoadNextLevel(); };
    settingsButton->onClick.Subscribe(this, &LevelCompletedPanel::SettingsButtonClicked);
    noThanksButton->onClick.Subscribe(this, loadNextLevel);
    claimButton->onClick.Subscribe(this, &LevelCompletedPanel::ClaimReward);
    skipAdsButton->onClick.Subscribe(this, &LevelCompletedPanel::GetLevelCompleteMoneyUsingSkipAds);
    moneyExplosion->onFinished.Subscribe(this, loadNextLevel);
    skipAdsButtonText->text = std::to_string(Remote::level_completed_panel_needed_skip_ads_amount);
}

void LevelCompletedPanel::OnEnable() {
    // At 1 the extra money is zero until the pointer selects a place.
    rewardMultiplier = 1;
    lastSelectedPlace = 0;
    StartRotation();
}

void LevelCompletedPanel::Hide() {
    Panel::Hide();
    OnLevelCompletedPanelHide.Raise();
}

void LevelCompletedPanel::Show() {
    Panel::Show();
    // Has to come before SetUpDial, which ends by working out the reward from this sum.
    totalSessionEarning = Record().runnerSessionCollectable + Record().plinkoSessionCollectable;
    SetUpDial();
    moneyExplosion->GetObject().SetActive(false);
    SetUpTopBar();
    OnLevelCompletedPanelShown.Raise();

    // Set by the first showing, so a return from the settings does not advance the glove meter
    // again.
    if (!GameController::instance->isGlovePopupShown) {
        StartFirstShowing();
        return;
    }
    const Ref<Image> background = GetObject().Get<Image>();
    // A fade still running would go on overwriting the colour set below.
    KillTweens(background);
    background->color = BACKGROUND;
    OpenOtherFields();
}

void LevelCompletedPanel::SetUpDial() {
    firstMultiplier = Remote::level_end_soft_currency_min_multiplier;
    secondMultiplier = Remote::level_end_soft_currency_mid_multiplier;
    thirdMultiplier = Remote::level_end_soft_currency_max_multiplier;
    for (int place = 0; place < PLACE_COUNT; ++place) {
        barMultiplierTexts[place]->text = "X" + ShortestText(MultiplierAt(place));
        // One is still lit if the screen was shown before.
        barMultiplierTexts[place]->color = Color::WHITE;
    }
    // Comes last because selecting a place reads the multipliers set above.
    UpdateValues();
}

void LevelCompletedPanel::SetUpTopBar() {
    cc->Set();
    ss->Set();
    AdjustLevelText(*level, *levelText, activateShowLevelText);
}

void LevelCompletedPanel::StartFirstShowing() {
    levelCompletedText->SetActive(false);
    claim3XObjects->SetActive(false);
    noThanksButton->GetObject().SetActive(false);
    const Ref<Image> background = GetObject().Get<Image>();
    background->color = BACKGROUND.WithAlpha(0);
    AnimateAlpha(background, BACKGROUND.a).Over(BACKGROUND_FADE_SECONDS);
    HandleGlovePopup();
    GameController::instance->isGlovePopupShown = true;
}

void LevelCompletedPanel::HandleGlovePopup() {
    const ItemVariable* glove = GameController::instance->itemVariableManager->GetNextGloveItemVariable();
    // With no next glove there is nothing to advance, and the record stays as it is. Both that and
    // an empty result skip the meter and open the claim at once.
    const std::optional<GloveFill> fill = glove ? AdvanceGloveProgress(Record(), *glove) : std::nullopt;
    if (!fill) {
        gloveFillArea->SetActive(false);
        OpenOtherFields();
        return;
    }
    // Coming back from the settings would open the claim with the glove offer still to come.
    settingsButton->interactable = false;
    // Progress is kept in percent and the meter takes shares, so 40 becomes 0.4.
    gloveFillArea->Get<FillAreaController>()->FillSlider(
        glove->ItemImage, glove->ItemOutlineImage, fill->from / 100, fill->to / 100, METER_SECONDS, this);
}

void LevelCompletedPanel::GloveSliderFilled() {
    gloveFillArea->SetActive(false);
    // Only announces the full meter. The claim stays closed until OpenOtherFields is called.
    OnGloveSliderFilled.Raise();
}

void LevelCompletedPanel::OpenOtherFields() {
    settingsButton->interactable = true;
    levelCompletedText->SetActive(true);
    // The trophy shows only when the meter does not.
    trophy->SetActive(!gloveFillArea->IsActive());
    claim3XObjects->SetActive(true);
    StartRoutine(OpenNoThanksButton(noThanksButton));
}

void LevelCompletedPanel::StartRotation() {
    // Both OnEnable and a failed ad start the swing, and two animations must not turn the same
    // pointer.
    StopRotation();
    // Starts on the negative side, which never holds place 0. As OnEnable notes 0 as the last
    // place, the first update sees a change and fills in the reward.
    pointerParent->SetLocalEuler({0, 0, -SWING_DEGREES});
    Animate(pointerParent)
        .RotateLocal({0, 0, SWING_DEGREES})
        .AtSpeed(POINTER_DEGREES_PER_SECOND *
                 Remote::level_end_soft_currency_multiplier_rotation_speed_multiplier)
        .Eased(Ease::Linear)
        .Looped(Tween::FOREVER, Loop::Yoyo);
}

void LevelCompletedPanel::StopRotation() {
    KillTweens(pointerParent);
}

// Angles from 180 up are turned into negative ones, so the places run from 0 at the positive end
// to 4 at the negative end. Were PLACE_DEGREES 30, the limits would be 15 and 45: an angle of 350
// becomes -10 and gives place 2, while 320 becomes -40 and gives place 3.
int LevelCompletedPanel::PlaceAt(float angle) {
    constexpr float INNER = PLACE_DEGREES / 2, OUTER = INNER + PLACE_DEGREES;
    const float turn = angle < 180 ? angle : angle - 360;
    if (turn >= OUTER) return 0;
    if (turn >= INNER) return 1;
    if (turn >= -INNER) return 2;
    return turn >= -OUTER ? 3 : 4;
}

void LevelCompletedPanel::UpdateValues() {
    MakeSelected(PlaceAt(pointerParent->LocalEuler().z));
}

void LevelCompletedPanel::MakeSelected(int place) {
    // Colours, multiplier and reward text change only when the pointer enters another place.
    if (place == lastSelectedPlace) return;
    barMultiplierTexts[lastSelectedPlace]->color = Color::WHITE;
    barMultiplierTexts[place]->color = SELECTED_CAPTION;
    lastSelectedPlace = place;
    rewardMultiplier = MultiplierAt(place);
    rewardText->text = "+" + TX_ConvertNumberToString(ExtraMoney());
}

// The places mirror each other around the middle: multipliers of 2, 3 and 5 read 2, 3, 5, 3, 2.
// `place` must lie between 0 and 4, as the index is not checked.
float LevelCompletedPanel::MultiplierAt(int place) const {
    return std::array{firstMultiplier, secondMultiplier, thirdMultiplier, secondMultiplier,
                      firstMultiplier}[place];
}

// Only what the multiplier adds: earnings of 200 at 3 give 400, not 600.
float LevelCompletedPanel::ExtraMoney() const {
    return totalSessionEarning * rewardMultiplier - totalSessionEarning;
}

void LevelCompletedPanel::ClaimReward() {
    AdController& ads = *AdController::instance;
    const AdController::Answer answer = ads.ShowRewarded(
        Record().level, RewardCategory::Income, PlacementSource::NormalLevel,
        AdController::RewardTypes::Claim3x, this, [this] { StartMoneyEffect(); },
        [this] { RewardedFailure(); });
    // Only an outcome that is still to come would unlock the screen again.
    if (answer == AdController::Answer::Accepted && ads.IsShowingRewarded()) HoldForClaim();
}

void LevelCompletedPanel::GetLevelCompleteMoneyUsingSkipAds() {
    // Nothing is locked here, since StartMoneyEffect does that itself once the tokens are spent.
    GameController::instance->SpendSkipAds(Remote::level_completed_panel_needed_skip_ads_amount,
                                           "level_completed_panel", [this] { StartMoneyEffect(); });
}

void LevelCompletedPanel::StartMoneyEffect() {
    // Reads the old flag and sets it in one step, so a second reward, say from tokens after an ad,
    // pays nothing.
    if (std::exchange(isPaid, true)) return;
    // Must come before the money is worked out, as it settles the multiplier that ExtraMoney uses.
    // After an accepted ad the pointer already stands still, and holding it again changes nothing.
    HoldForClaim();
    // Kept from before the payment, as the count-up starts from the old bank.
    const float banked = Record().totalCollectable;
    Record().totalCollectable += ExtraMoney();
    CountUpMoney(banked, Record().totalCollectable);
    moneyExplosion->GetObject().SetActive(true);
    moneyExplosion->Play();
}

// Undoes HoldForClaim, but the pointer starts again from its end position, not from where it
// stopped.
void LevelCompletedPanel::RewardedFailure() {
    StartRotation();
    SetButtonsUsable(true);
}

void LevelCompletedPanel::HoldForClaim() {
    StopRotation();
    // The pointer has moved since the last update, perhaps on to the next place.
    UpdateValues();
    SetButtonsUsable(false);
}

void LevelCompletedPanel::SetButtonsUsable(bool areUsable) {
    for (Ref<Button> button : {claimButton, noThanksButton, skipAdsButton, settingsButton}) {
        button->interactable = areUsable;
    }
    // Read after the loop, so the texts and icons take the tint that goes with the state just set.
    const Color tint = noThanksButton->Tint();
    skipAdsButtonText->color = rewardText->color = noThanksText->color = tint;
    moneyIcon->color = rewardedButton->color = tint;
}

void LevelCompletedPanel::CountUpMoney(float from, float to) {
    const auto show = [this](float banked) {
        cc->SetCollectableText(banked, Record().runnerSessionCollectable);
    };
    // The bank already holds the new sum; only the figure lags. It starts to rise after 0.6
    // seconds and is final after 0.95.
    AnimateValue(from, to, show).Delayed(FIRST_COIN_SECONDS).Over(COUNT_UP_SECONDS).InRealTime();
}

void LevelCompletedPanel::SettingsButtonClicked() {
    PanelManager::ShowPanel<SettingsPanel>(true, true);
    OnSettingsButtonPressed.Raise();
}
