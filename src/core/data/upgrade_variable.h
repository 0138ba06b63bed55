#pragma once

#include <string>
#include <vector>

enum class UpgradeName { ScrewdriverRate, ScrewdriverPower, Income, ScrewdriverXP };

// One of the four upgrades that money buys between levels.
struct UpgradeVariable {
    UpgradeName upgradeName;
    // -1 for no cap.
    int UpgradeMaxLevel = -1;
    // Level 1 first. For ScrewdriverXP a value is the experience from one screwdriver to the next.
    std::vector<int> upgradePrices;
    std::vector<float> upgradeValues;
    // The bounds of the stat that results.
    float MaxValue = 0, MinValue = 0;

    // Levels count from 1, and go on in a straight line past the list.
    float GetCurrentValue(int upgradeLevel) const;

    void SetRemotePrices(std::vector<int> prices) { upgradePrices = std::move(prices); }
    void SetRemoteValues(std::vector<float> values) { upgradeValues = std::move(values); }
};

// What analytics calls an upgrade.
struct UpgradeTexts {
    const char *name, *buttonType, *transactionSource;
};

const UpgradeTexts& TextsOf(UpgradeName upgrade);
