#pragma once

#include <memory>

#include "core/data/end_game_parameters.h"
#include "core/data/upgrade_variable.h"
#include "engine/system.h"

// The data that both scenes and the levels share. What is set here has no remote key; the rest is
// written into them when the loading scene starts.
struct DataAssets : System<DataAssets> {
    static std::shared_ptr<UpgradeVariable> Upgrade(UpgradeName name, float minValue = 0) {
        return std::make_shared<UpgradeVariable>(UpgradeVariable{.upgradeName = name, .MinValue = minValue});
    }

    const std::shared_ptr<UpgradeVariable> screwdriverPower = Upgrade(UpgradeName::ScrewdriverPower);
    const std::shared_ptr<UpgradeVariable> screwdriverRate = Upgrade(UpgradeName::ScrewdriverRate);
    const std::shared_ptr<UpgradeVariable> income = Upgrade(UpgradeName::Income, 1);
    const std::shared_ptr<UpgradeVariable> screwdriverXp = Upgrade(UpgradeName::ScrewdriverXP);

    const std::shared_ptr<EndGameParameters> endGameParameters =
        std::make_shared<EndGameParameters>(EndGameParameters{.bigObstacleExtraHealth = 5,
                                                              .obstacleXAmount = 3,
                                                              .bigObstacleAppearanceNumber = 5,
                                                              .useHighScorePost = true});
};
