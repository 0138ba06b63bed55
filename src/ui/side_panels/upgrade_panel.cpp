/*
 * Collects the upgrade buttons once, then at each showing hides them all and switches on those
 * whose mask meets the visible hosts, so no button stays on from an earlier screen.
 */
#include "ui/side_panels/upgrade_panel.h"

#include "core/game_controller.h"
#include "ui/side_panels/upgrade_button_controller.h"

void UpgradePanel::Initialize() {
    FollowHosts(upgradePanelShownPanels);
    GetUpgradeButtons();
    HideUpgradeButtons();
    ShowUpgradeButtons();
}

void UpgradePanel::Show() {
    Panel::Show();
    HideUpgradeButtons();
    ShowUpgradeButtons();
}

void UpgradePanel::GetUpgradeButtons() {
    for (Ref<Object> child : GetObject().Child(0).Children()) {
        if (const auto button = child->Get<UpgradeButtonController>()) upgradeButtons.push_back(button);
    }
}

void UpgradePanel::HideUpgradeButtons() {
    for (const auto& button : upgradeButtons) button->GetObject().SetActive(false);
}

void UpgradePanel::ShowUpgradeButtons() {
    const int hosts = VisibleHosts();
    for (const auto& button : upgradeButtons) {
        // Before the tutorial is played, a button that names the visible start screen stays hidden
        // even if another visible host names it too.
        const bool waitsForTutorial = button->isSelected(hosts & startPanel) && !Record().tutorialPlayed;
        if (button->isSelected(hosts) && !waitsForTutorial) button->GetObject().SetActive(true);
    }
}
