/*
 * Leads the player from the drop to the next level. SetPanel leaves only the counters in view, and
 * ShowEarnedAmount later presents the money. Pressing its button plays the burst, if anything was
 * earned, and UpdateCollectableAmount then banks the amount, opens the bench and starts a lesson
 * if one is due. The add button has two separate conditions, whether a bag can be bought and
 * whether a lesson has locked it.
 */
#include "plinko/screen/plinko_panel.h"

#include "core/game_controller.h"
#include "core/number_text.h"
#include "core/tessik_extensions.h"
#include "engine/widgets/button.h"
#include "engine/widgets/screen_burst.h"
#include "engine/widgets/text.h"
#include "plinko/plinko_controller.h"
#include "plinko/screen/bag_tutorials.h"
#include "services/audio_manager.h"
#include "ui/counters/collectable_counter_controller.h"
#include "ui/counters/skip_ads_counter_controller.h"

namespace {

constexpr char COIN_SIGN[] = "<sprite index=4 tint> ";

// Changes the text colours along with the button, so that the label shows whether it can be
// pressed.
void SetUsable(Button& button, bool isUsable) {
    button.interactable = isUsable;
    for (const Ref<Text> text : button.GetObject().GetAllInChildren<Text>())
        text->color = isUsable ? Color::WHITE : button.disabledColor;
}

} // namespace

void PlinkoPanel::SetPanel() {
    finalContinueButton->onClick.Replace(this, &PlinkoPanel::FinalContinueButtonPressed);
    skipAdsCounter->Set();
    collectableCounter->Set();
    TX_Hide(addNewBagButton->GetObject());
    TX_Hide(finalContinueButton->GetObject());
    TX_Hide(earnedCollectablePanel);
    TX_Hide(moneyExplosionEffect->GetObject());
}

void PlinkoPanel::ShowEarnedAmount(float amount) {
    TX_Hide(addNewBagButton->GetObject());
    TX_Show(earnedCollectablePanel);
    earnedMoneyText->text = COIN_SIGN + TX_ConvertNumberToString(amount);
    earnedCollectablePanelContinueButton->onClick.Replace(
        this, [this, amount] { ExplodeCoinsAndClosePanel(amount > 0, amount); });
}

void PlinkoPanel::ExplodeCoinsAndClosePanel(bool burst, float amount) {
    AudioManager::instance->Play("PlinkoContinueButtonSound");
    // Disabled at once, so that a second press during the burst cannot bank the amount again.
    SetUsable(*earnedCollectablePanelContinueButton, false);
    if (!burst) return UpdateCollectableAmount(0);
    // Set before the burst is shown, because showing it starts it. The money is banked only when
    // it finishes.
    moneyExplosionEffect->onFinished.Replace(this, [this, amount] { UpdateCollectableAmount(amount); });
    TX_Show(moneyExplosionEffect->GetObject());
}

void PlinkoPanel::UpdateCollectableAmount(float amount) {
    if (amount != 0) GameController::instance->SetCollectable(amount, true);
    TX_Hide(earnedCollectablePanel);
    TX_Show(finalContinueButton->GetObject());
    // The bench opens before the lessons start, as they look up its bags and slots.
    PlinkoController::instance->OpenBench();
    tutorials->StartWhatIsDue();
}

void PlinkoPanel::SetCreateBagButton(std::function<void()> buy, bool canBuy, float price) {
    TX_Show(addNewBagButton->GetObject());
    addNewBagButton->onClick.Replace(this, std::move(buy));
    addBagButtonPriceText->text = COIN_SIGN + ShortestText(price);
    canBuyBag = canBuy;
    // Applies the current lock to the new canBuy: a bag that has become affordable during a lesson
    // still cannot be bought.
    LockAddBagButton(isAddBagButtonLocked);
}

void PlinkoPanel::LockAddBagButton(bool isLocked) {
    isAddBagButtonLocked = isLocked;
    SetUsable(*addNewBagButton, canBuyBag && !isLocked);
}

// Sets the button directly and leaves canBuyBag as it was, so a later LockAddBagButton goes by the
// value of the last refresh.
void PlinkoPanel::UnlockAddBagButton(bool isUsable) {
    isAddBagButtonLocked = false;
    SetUsable(*addNewBagButton, isUsable);
}

void PlinkoPanel::LockFinalContinueButton(bool isLocked) {
    SetUsable(*finalContinueButton, !isLocked);
}

void PlinkoPanel::FinalContinueButtonPressed() {
    // Ends the dragging and saves the bags before the level is completed.
    PlinkoController::instance->CheckAndSaveData();
    GameController::instance->LevelCompleted();
}
