/*
 * Drives one upgrade button, which has four faces: maximum reached, payable with money, payable
 * with tokens, or free for a video. CheckAvailability picks the face when the button is enabled
 * and again when the collectable changes or an upgrade is made. It also stores
 * currentUpgradePrice, which is both the price drawn and the price charged. The three click
 * handlers all lead to Upgrade, which leaves the work to GameController.
 */
#include "ui/side_panels/upgrade_button_controller.h"

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/remote_variables.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "services/audio_manager.h"
#include "services/event_controller.h"
#include "services/tessik.h"
#include "ui/side_panels/upgrade_panel.h"

namespace {

using Remote = RemoteVariables;

// The price when the list is empty, so that the button still has one to show and charge.
constexpr float PRICE_WITHOUT_LIST = 10;
// As an UpgradeMaxLevel this means no upper limit, for upgrades other than ScrewdriverXP.
constexpr int NO_CAP = -1;

AdController::RewardTypes RewardTypeOf(UpgradeName upgrade) {
    switch (upgrade) {
        case UpgradeName::ScrewdriverRate: return AdController::RewardTypes::ScrewdriverRate;
        case UpgradeName::ScrewdriverPower: return AdController::RewardTypes::ScrewdriverPower;
        case UpgradeName::Income: return AdController::RewardTypes::Income;
        default: return AdController::RewardTypes::ScrewdriverXp;
    }
}

void AnswerPress() {
    TessikSDK::Tessik::VibrateSoft();
    AudioManager::instance->Play("ButtonSound");
}

} // namespace

void UpgradeButtonController::OnEnable() {
    using Self = UpgradeButtonController;
    button = GetObject().Get<Button>();
    // This runs at every enabling, so handlers are replaced: added ones would pile up, and one
    // press would then upgrade several times.
    button->onClick.Replace(this, &Self::UpgradeWithMoney);
    useSkipAdsButton->onClick.Replace(this, &Self::UpgradeWithSkipAds);
    watchRewardedButton->onClick.Replace(this, &Self::UpgradeWithRewarded);
    GameController::OnCollectableChanged.SubscribeWhileEnabled(this, &Self::CheckAvailability);
    GameController::OnIncrementalUpgraded.SubscribeWhileEnabled(this, &Self::CheckAvailability);
    // A button without an upgrade takes itself off the screen, and returns before
    // CheckAvailability can read the null upgradeVar.
    if (!upgradeVar) {
        GetObject().SetActive(false);
        return;
    }

    const Ref<UpgradePanel> panel = GetObject().GetInParents<UpgradePanel>();
    enabledColor = panel->enabledColor;
    disabledColor = panel->disabledColor;
    // The events tell only of changes, so the first face is chosen here from the record.
    CheckAvailability(Record().totalCollectable, Record().runnerSessionCollectable);
}

// The order of the tests is the order of priority. The cap beats everything, and money that covers
// the price, even exactly, rules out video and tokens.
void UpgradeButtonController::CheckAvailability(float totalCollectable, float /*sessionCollectable*/) {
    currentUpgradePrice = CalculateCurrentPrice(UpgradeLevel());
    if (IsCapped()) {
        MaxButton();
    } else if (totalCollectable >= currentUpgradePrice) {
        ActivateMoneyFields();
    } else if (OffersVideo()) {
        ActivateRewardedFields();
    } else {
        ActivateSkipAdsFields();
    }
}

int UpgradeButtonController::UpgradeLevel() const {
    return GameController::instance->GetUpgradeLevel(upgradeVar->upgradeName);
}

bool UpgradeButtonController::IsCapped() const {
    const int cap = upgradeVar->UpgradeMaxLevel;
    // The cap itself is still a level that can be upgraded from: with a cap of 10, level 10 sells
    // and level 11 shows the maximum.
    if (upgradeVar->upgradeName != UpgradeName::ScrewdriverXP) return cap != NO_CAP && UpgradeLevel() > cap;
    // Whatever the cap, the last screwdriver gains no experience, so none may be sold for it.
    const GameController& controller = *GameController::instance;
    // The lower of the two limits counts: with a cap of 9 and a last index of 6, selling stops at
    // index 6.
    return controller.GetCurrentScrewDriverIndex() >= std::min(cap, controller.GetLastScrewDriverIndex());
}

bool UpgradeButtonController::OffersVideo() const {
    // The count rises with each press of the token button. With a limit of 2, two such presses
    // bring up the video in place of the tokens, provided that video offers are switched on.
    return Remote::show_incremental_rewarded_fields &&
           currentSkipAdsSpendCount >= Remote::incremental_max_adjacent_skip_ads_amount;
}

// Levels count from 1, so level 1 takes the first price and, in a list of two, level 2 takes the
// last. Beyond the list the argument is the overshoot plus one: with 240, 260, level 3 passes 3 -
// 2 + 1 = 2 and costs 260 + 2 * 20 = 300.
float UpgradeButtonController::CalculateCurrentPrice(int currentUpgradeLevel) const {
    const std::vector<int>& prices = upgradeVar->upgradePrices;
    const std::string name = TextsOf(upgradeVar->upgradeName).name;
    if (prices.empty()) {
        EventController::SendCustomErrorEvent("Incremental prices array is empty" + name);
        return PRICE_WITHOUT_LIST;
    }
    if (currentUpgradeLevel <= CountOf(prices)) {
        return static_cast<float>(EntryOrLast(prices, currentUpgradeLevel - 1));
    }
    // A step needs two prices to be taken from, so a list of one is reported before it is
    // continued.
    if (CountOf(prices) == 1) {
        EventController::SendCustomErrorEvent("Incremental prices array contains only one member" + name);
    }
    // The first level past the list costs two steps more: 240, 260, then 300, 320.
    return ContinuedPastEnd(prices, currentUpgradeLevel - CountOf(prices) + 1);
}

int UpgradeButtonController::GetSkipAdsAmount() const {
    switch (upgradeVar->upgradeName) {
        case UpgradeName::ScrewdriverRate: return Remote::screw_rate_incremental_needed_skip_ads_amount;
        case UpgradeName::ScrewdriverPower: return Remote::screw_power_incremental_needed_skip_ads_amount;
        case UpgradeName::Income: return Remote::income_incremental_needed_skip_ads_amount;
        default: return Remote::screw_xp_incremental_needed_skip_ads_amount;
    }
}

std::string UpgradeButtonController::GetUpgradeSourceForTransactionEvent() const {
    return TextsOf(upgradeVar->upgradeName).transactionSource;
}

void UpgradeButtonController::ActivateMoneyFields() {
    ShowPrice(true);
}

void UpgradeButtonController::DisableButton() {
    ShowPrice(false);
}

void UpgradeButtonController::ActivateSkipAdsFields() {
    // This also disables the main button, which leaves the token button as the one way to pay.
    ShowPrice(false);
    useSkipAdsButton->GetObject().SetActive(true);
    skipAdsAmountText->text = std::to_string(GetSkipAdsAmount());
}

void UpgradeButtonController::ActivateRewardedFields() {
    ShowPrice(false);
    watchRewardedButton->GetObject().SetActive(true);
}

void UpgradeButtonController::MaxButton() {
    // This has to come first, because it writes the level into the text that is then set to the
    // maximum.
    ShowPrice(false);
    buttonLevelText->text = "MAX";
    buttonPriceText->GetObject().SetActive(false);
    buttonMoneyIcon->GetObject().SetActive(false);
}

// The common ground of all faces: it clears the token and video buttons that an earlier face may
// have left on, so a face that needs one switches it on afterwards.
void UpgradeButtonController::ShowPrice(bool moneyCanPay) {
    useSkipAdsButton->GetObject().SetActive(false);
    watchRewardedButton->GetObject().SetActive(false);
    button->interactable = moneyCanPay;
    buttonLevelText->text = "LEVEL " + std::to_string(UpgradeLevel());
    buttonPriceText->text = ShortestText(currentUpgradePrice);
    buttonMoneyIcon->color = buttonLevelText->color = buttonPriceText->color =
        moneyCanPay ? enabledColor : disabledColor;
    sphereEffect->SetActive(moneyCanPay);
    shineEffect->SetActive(moneyCanPay);
}

void UpgradeButtonController::UpgradeWithMoney() {
    GameController& controller = *GameController::instance;
    // The amount is a change, so a price of 300 goes in as -300. Paying and reporting come before
    // Upgrade, since a higher level makes the next check overwrite currentUpgradePrice.
    controller.SetCollectable(-currentUpgradePrice, true);
    controller.SendTransactionEvent(upgradeVar->upgradeName, currentUpgradePrice, TransactionTypes::Money);
    Upgrade();
    AnswerPress();
}

void UpgradeButtonController::UpgradeWithSkipAds() {
    // Counted before the spending, because an upgrade made during that call can already run
    // CheckAvailability, which reads the count.
    ++currentSkipAdsSpendCount;
    GameController::instance->SpendSkipAds(GetSkipAdsAmount(), GetUpgradeSourceForTransactionEvent(),
                                           [this] { Upgrade(); });
    AnswerPress();
}

void UpgradeButtonController::UpgradeWithRewarded() {
    // The upgrade waits in the callback for the video's outcome, while the press is answered at
    // once.
    AdController::instance->ShowRewarded(Record().level, RewardCategory::Upgrade, PlacementSource::Other,
                                         RewardTypeOf(upgradeVar->upgradeName), this, [this] { Upgrade(); });
    AnswerPress();
}

void UpgradeButtonController::Upgrade() {
    GameController::instance->UpgradeIncremental(upgradeVar->upgradeName);
}
