/*
 * Prepares and hides the listed panels at start, then opens the starting one if there is one. From
 * then on ShowPanel moves `_currentPanel` along, and going back pops the history and passes
 * through ShowPanel again. A pause of the app during play can open the pause panel the same way.
 */
#include "core/panels/panel_manager.h"

#include "engine/platform/input.h"
#include "engine/scene/game_time.h"
#include "engine/storage/save_store.h"
#include "ui/game_play_panel.h"
#include "ui/pause_panel.h"

void PanelManager::OnStart() {
    Input::OnAppPaused.Subscribe(this, &PanelManager::PauseWithApp);
    for (Ref<Panel> panel : _panels) {
        panel->Initialize();
        panel->Hide();
    }
    if (_startingPanel) ShowPanel(_startingPanel, false, false);
}

void PanelManager::ShowPanel(Ref<Panel> panel, bool pushToStack, bool closeCurrentPanel) {
    if (const Ref<Panel> current = instance->_currentPanel) {
        if (pushToStack) instance->_history.push_back(current);
        if (closeCurrentPanel) current->Hide();
    }
    instance->_currentPanel = panel;
    panel->Show();
}

void PanelManager::ShowLastPanelOnHistory() {
    std::vector<Ref<Panel>>& history = instance->_history;
    if (history.empty()) return;
    const Ref<Panel> last = history.back();
    history.pop_back();
    // The panel being left is not pushed, or going back again would only return to it.
    ShowPanel(last, false, true);
}

void PanelManager::PauseWithApp(bool isPaused) {
    if (!isPaused || !IsPanelActive<GamePlayPanel>()) return;

    // A game that opens straight into play first loses the screen to the system's tracking prompt.
    if (_startingPanel == GetPanel<GamePlayPanel>() &&
        SaveStore::Preference(TRACKING_PROMPT_SHOWN_KEY, 0) == 0) {
        // This one pause passes without a pause panel; the stored mark lets later ones open it.
        SaveStore::SetPreference(TRACKING_PROMPT_SHOWN_KEY, 1);
    } else if (Time::Scale() != 0) {
        ShowPanel<PausePanel>(true, true);
    }
}
