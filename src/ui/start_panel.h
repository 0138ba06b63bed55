#pragma once

#include "core/panels/panel.h"
#include "engine/scene/event.h"

class Button;
class CollectableCounterController;
class PointerTrigger;
class SkipAdsCounterController;
class Text;

// The screen before every level. The level starts as soon as the finger comes down on its start area.
class StartPanel : public Panel {
public:
    // It is shown again on every return from a popup or the settings.
    static inline Event<> OnStartPanelShown, OnStartPanelHide;
    static inline Event<> OnLevelStarted, OnSettingsButtonPressed;

    Ref<Object> level;
    Ref<Text> levelText;
    bool activateShowLevelText = true;
    Ref<PointerTrigger> startGameButton;
    Ref<Button> settingsButton;
    // Kept hidden: every level starts with both hands.
    Ref<Button> doubleHandButton;
    Ref<SkipAdsCounterController> skipAdsCounter;
    Ref<CollectableCounterController> collectableCounter;

    void Initialize() override;
    void Hide() override;
    void Show() override;

private:
    void SetStartPanel();
    void StartGameButtonClicked();
    void SettingButtonClicked();
};
