#pragma once

#include "ui/side_panels/side_panel.h"

class UpgradeButtonController;

// Holds the upgrade buttons, as the children of its first child, and shows each with the screens that
// the button names.
class UpgradePanel : public SidePanel {
public:
    int upgradePanelShownPanels = 0;
    // Of a button's level and price: when money can pay for it, and when not.
    Color enabledColor, disabledColor;

    void Initialize() override;
    void Show() override;

private:
    void GetUpgradeButtons();
    void HideUpgradeButtons();
    void ShowUpgradeButtons();

    std::vector<Ref<UpgradeButtonController>> upgradeButtons;
};
