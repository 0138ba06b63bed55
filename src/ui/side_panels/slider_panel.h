#pragma once

#include "ui/side_panels/side_panel.h"

// Holds the experience meter. That belongs to the screw half, so it stays away once the shooting starts.
class SliderPanel : public SidePanel {
public:
    int sliderPanelShownPanels = 0;

    void Initialize() override;
    void Show() override;
};
