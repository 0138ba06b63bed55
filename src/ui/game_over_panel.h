#pragma once

#include "core/panels/panel.h"
#include "engine/scene/event.h"

class Button;
class Text;

// The screen of a failed level. It shows what is still in the bank, and offers the same level again.
class GameOverPanel : public Panel {
public:
    static inline Event<> onGameOverPanelShown, onGameOverPanelHide, OnRestartButtonPressed,
        onSettingsButtonPressed;

    Ref<Button> tapToRestartButton, settingsButton;
    Ref<Object> collectable, level;
    Ref<Text> collectableText, levelText;
    bool activateCollectable = true, activateShowLevelText = true;

    void Initialize() override;
    void Hide() override;
    void Show() override;

private:
    void AdjustCollectable();
    void TapToRestartButtonClicked() { OnRestartButtonPressed.Raise(); }
    void SettingButtonClicked();
};
