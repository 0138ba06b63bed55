/*
 * Connects the screen before a level to the rest of the game: its two controls open other panels,
 * and its static events tell listeners when it appears, hides or starts a level.
 */
#include "ui/start_panel.h"

#include "core/game_controller.h"
#include "core/panels/panel_manager.h"
#include "engine/widgets/button.h"
#include "services/event_controller.h"
#include "ui/counters/collectable_counter_controller.h"
#include "ui/counters/skip_ads_counter_controller.h"
#include "ui/game_play_panel.h"
#include "ui/level_text.h"
#include "ui/settings_panel.h"

void StartPanel::Initialize() {
    doubleHandButton->GetObject().SetActive(false);
    startGameButton->onPointerDown.Subscribe(this, &StartPanel::StartGameButtonClicked);
    settingsButton->onClick.Subscribe(this, &StartPanel::SettingButtonClicked);
}

void StartPanel::Hide() {
    Panel::Hide();
    OnStartPanelHide.Raise();
}

void StartPanel::Show() {
    Panel::Show();
    // Listeners run before SetStartPanel, so the level text and the counters are not refreshed yet
    // when they are called.
    OnStartPanelShown.Raise();
    SetStartPanel();
}

void StartPanel::SetStartPanel() {
    AdjustLevelText(*level, *levelText, activateShowLevelText);
    doubleHandButton->GetObject().SetActive(false);
    skipAdsCounter->Set();
    collectableCounter->Set();
}

void StartPanel::StartGameButtonClicked() {
    // The game panel is requested first, so listeners to OnLevelStarted run after that call.
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    EventController::SendLevelStartedEvent(Record().level);
    OnLevelStarted.Raise();
}

void StartPanel::SettingButtonClicked() {
    PanelManager::ShowPanel<SettingsPanel>(true, true);
    OnSettingsButtonPressed.Raise();
}
