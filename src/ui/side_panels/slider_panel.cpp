#include "ui/side_panels/slider_panel.h"

#include "core/game_controller.h"

void SliderPanel::Initialize() {
    FollowHosts(sliderPanelShownPanels);
    if (sliderPanelShownPanels & gamePlayPanel) {
        GameController::OnStartShootingPhase.Subscribe(this, &SliderPanel::Hide);
    }
}

void SliderPanel::Show() {
    //@runner if (GameController::instance->playerController->isShooterGame) return;
    Panel::Show();
}
