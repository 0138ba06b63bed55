#pragma once

#include <functional>

#include "core/panels/panel.h"

class BagTutorials;
class Button;
class CollectableCounterController;
class ScreenBurst;
class SkipAdsCounterController;
class Text;

// The screen of the peg board. During the drop it shows only the counters. Then it presents the
// earnings, banks them, and leaves the player with the bags, a button to buy more, and the way on.
class PlinkoPanel : public Panel {
public:
    Ref<Object> earnedCollectablePanel;
    Ref<Text> earnedMoneyText, addBagButtonPriceText;
    Ref<Button> earnedCollectablePanelContinueButton, addNewBagButton, finalContinueButton;
    // Plays when it is shown.
    Ref<ScreenBurst> moneyExplosionEffect;
    Ref<CollectableCounterController> collectableCounter;
    Ref<SkipAdsCounterController> skipAdsCounter;
    Ref<BagTutorials> tutorials;

    void Initialize() override {}

    void SetPanel();
    void ShowEarnedAmount(float amount);
    void SetCreateBagButton(std::function<void()> buy, bool canBuy, float price);

    // For the tutorials.
    void LockAddBagButton(bool isLocked);
    // Until the next refresh, which takes over again.
    void UnlockAddBagButton(bool isUsable);
    void LockFinalContinueButton(bool isLocked);

private:
    void ExplodeCoinsAndClosePanel(bool burst, float amount);
    void UpdateCollectableAmount(float amount);
    void FinalContinueButtonPressed();

    bool canBuyBag = false, isAddBagButtonLocked = false;
};
