#pragma once

#include "engine/render/sprite.h"
#include "ui/side_panels/side_panel.h"

// Draws a hand where the finger is, for recordings of play.
class RecordingPanel : public SidePanel {
public:
    int recordingPanelShownPanels = 0;
    Ref<Object> imageObject;
    Sprite handImage, tapHandImage;
    // Otherwise the hand is there only while the screen is touched.
    bool showHandAlways = false;

    void Initialize() override { FollowHosts(recordingPanelShownPanels); }

private:
    void OnUpdate() override;
    void ShowTouch(bool isTouching);
};
