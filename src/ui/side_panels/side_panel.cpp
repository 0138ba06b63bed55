/*
 * Keeps one table that pairs each host flag with that screen's events and a visibility test.
 * FollowHosts walks it to subscribe a side panel to the hosts in its mask, and VisibleHosts walks
 * it to build such a mask from the screens that are active now.
 */
#include "ui/side_panels/side_panel.h"

#include "core/panels/panel_manager.h"
#include "ui/game_over_panel.h"
#include "ui/game_play_panel.h"
#include "ui/level_completed/level_completed_panel.h"
#include "ui/start_panel.h"

namespace {

struct Host {
    Panel::SidePanels flag;
    // References, so that subscribing through the table reaches the screens' own static events and
    // not copies.
    Event<>&shown, &hidden;
    bool (*isVisible)();
};

template <class T>
bool IsVisible() {
    return PanelManager::GetPanel<T>()->GetObject().IsActive();
}

// A screen without a row here is ignored by both functions, even if its flag is in the mask.
const Host HOSTS[] = {
    {Panel::startPanel, StartPanel::OnStartPanelShown, StartPanel::OnStartPanelHide, IsVisible<StartPanel>},
    {Panel::gamePlayPanel, GamePlayPanel::OnGamePlayPanelShown, GamePlayPanel::OnGamePlayPanelHide,
     IsVisible<GamePlayPanel>},
    {Panel::gameOverPanel, GameOverPanel::onGameOverPanelShown, GameOverPanel::onGameOverPanelHide,
     IsVisible<GameOverPanel>},
    {Panel::levelCompletedPanel, LevelCompletedPanel::OnLevelCompletedPanelShown,
     LevelCompletedPanel::OnLevelCompletedPanelHide, IsVisible<LevelCompletedPanel>},
};

} // namespace

void SidePanel::FollowHosts(int hosts) {
    for (const Host& host : HOSTS) {
        if (!(hosts & host.flag)) continue;
        // Show is virtual, so an override such as SliderPanel::Show is what the event calls.
        host.shown.Subscribe(this, &SidePanel::Show);
        host.hidden.Subscribe(this, &SidePanel::Hide);
    }
}

int SidePanel::VisibleHosts() {
    int visible = 0;
    for (const Host& host : HOSTS) {
        if (host.isVisible()) visible |= host.flag;
    }
    return visible;
}
