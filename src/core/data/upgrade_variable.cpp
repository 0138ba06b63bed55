/*
 * Turns an upgrade's level into its value, and its name into the texts for analytics.
 */
#include "core/data/upgrade_variable.h"

#include "core/lists.h"

// With five values, level 5 reads the last entry, and level 7 goes on two steps past it.
float UpgradeVariable::GetCurrentValue(int upgradeLevel) const {
    const int stepsPastEnd = upgradeLevel - CountOf(upgradeValues);
    return stepsPastEnd > 0 ? ContinuedPastEnd(upgradeValues, stepsPastEnd)
                            : EntryOrLast(upgradeValues, upgradeLevel - 1);
}

const UpgradeTexts& TextsOf(UpgradeName upgrade) {
    // Indexed by the enum's number, so the rows must keep the order of UpgradeName.
    static constexpr UpgradeTexts TEXTS[] = {
        {"ScrewdriverRate", "screwdriver_rate", "screwdriver_screw_rate_incremental"},
        {"ScrewdriverPower", "screwdriver_power", "screwdriver_power_incremental"},
        {"Income", "income", "income_incremental"},
        {"ScrewdriverXP", "screwdriver_xp", "screwdriver_xp_incremental"},
    };
    return TEXTS[static_cast<int>(upgrade)];
}
