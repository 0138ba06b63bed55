/*
 * Shows the failed level's screen and reports what happens on it through static events. A tap on
 * restart only raises its event, so restarting is up to whoever listens.
 */
#include "ui/game_over_panel.h"

#include "core/game_controller.h"
#include "core/panels/panel_manager.h"
#include "core/tessik_extensions.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/level_text.h"
#include "ui/settings_panel.h"

void GameOverPanel::Initialize() {
    tapToRestartButton->onClick.Subscribe(this, &GameOverPanel::TapToRestartButtonClicked);
    settingsButton->onClick.Subscribe(this, &GameOverPanel::SettingButtonClicked);
}

void GameOverPanel::Hide() {
    Panel::Hide();
    onGameOverPanelHide.Raise();
}

void GameOverPanel::Show() {
    Panel::Show();
    // Listeners run before the money and the caption are written, so they still find the old
    // texts.
    onGameOverPanelShown.Raise();
    AdjustCollectable();
    AdjustLevelText(*level, *levelText, activateShowLevelText);
}

void GameOverPanel::AdjustCollectable() {
    collectable->SetActive(activateCollectable);
    // The bank alone, without this run's money.
    if (activateCollectable) collectableText->text = TX_ConvertNumberToString(Record().totalCollectable);
}

void GameOverPanel::SettingButtonClicked() {
    PanelManager::ShowPanel<SettingsPanel>(true, true);
    onSettingsButtonPressed.Raise();
}
