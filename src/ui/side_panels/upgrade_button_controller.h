#pragma once

#include <memory>

#include "core/data/upgrade_variable.h"
#include "engine/scene/object.h"

class Button;
class Text;

// The button of one upgrade. It sells the next level for banked money; when that is short, for tokens or
// a video; and once the upgrade is capped it says MAX.
class UpgradeButtonController : public Component {
public:
    std::shared_ptr<UpgradeVariable> upgradeVar;
    Ref<Image> buttonMoneyIcon;
    Ref<Button> watchRewardedButton, useSkipAdsButton;
    Ref<Text> skipAdsAmountText, buttonLevelText, buttonPriceText;
    // On only while money can pay.
    Ref<Object> sphereEffect, shineEffect;
    // A mask of Panel::SidePanels.
    int upgradeButtonShownPanels = 0;

    bool isSelected(int panelSelection) const { return panelSelection & upgradeButtonShownPanels; }
    // The price of the step up from that level.
    float CalculateCurrentPrice(int currentUpgradeLevel) const;
    int GetSkipAdsAmount() const;
    std::string GetUpgradeSourceForTransactionEvent() const;

    // Chooses the mode. The run's money does not count: it is not the player's until the level is done.
    void CheckAvailability(float totalCollectable, float sessionCollectable);
    // The mode that shows the level and the price, and offers no way to pay.
    void DisableButton();

private:
    void OnEnable() override;

    int UpgradeLevel() const;
    bool IsCapped() const;
    bool OffersVideo() const;

    void ActivateMoneyFields();
    void ActivateSkipAdsFields();
    void ActivateRewardedFields();
    void MaxButton();
    void ShowPrice(bool moneyCanPay);

    void UpgradeWithMoney();
    void UpgradeWithSkipAds();
    void UpgradeWithRewarded();
    void Upgrade();

    Ref<Button> button;
    Color enabledColor, disabledColor;
    float currentUpgradePrice = 0;
    // Upgrades that this button has sold for tokens in this level.
    int currentSkipAdsSpendCount = 0;
};
