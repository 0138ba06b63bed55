#include "workshop/screws/hands_screw_driver_controller.h"

#include "core/game_controller.h"
#include "runner/guns/model_list.h"

void HandsScrewDriverController::OnEnable() {
    GameController::OnGloveClaimed.SubscribeWhileEnabled(this, &HandsScrewDriverController::ChangeActiveHand);
    // A glove may have been claimed while another screwdriver was in use.
    ChangeActiveHand();
}

void HandsScrewDriverController::ChangeActiveHand() {
    hands->Show(GameController::instance->GetCurrentGloveStartLevel());
}
