/*
 * Follows its host screens, but hides when the shooting phase starts and refuses to be shown again
 * while it lasts.
 */
#include "ui/side_panels/slider_panel.h"

#include "core/game_controller.h"
#include "runner/player_controller.h"

void SliderPanel::Initialize() {
    FollowHosts(sliderPanelShownPanels);
    if (sliderPanelShownPanels & gamePlayPanel) {
        GameController::OnStartShootingPhase.Subscribe(this, &SliderPanel::Hide);
    }
}

void SliderPanel::Show() {
    if (!GameController::instance->playerController->IsShooterGame()) Panel::Show();
}
