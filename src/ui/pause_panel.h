#pragma once

#include "core/panels/panel.h"

class Button;

// Freezes play and silences the game for as long as it is shown.
class PausePanel : public Panel {
public:
    Ref<Button> tapToContinue, settingsButton;

    void Initialize() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void TapToContinueButtonClicked();
    void SettingButtonClicked();
};
