/*
 * Keeps strokes and changes of model from overlapping. ScrewShoot sets isScrewDriverShooting, the
 * handler's report clears it, and ChangeScrewDriver waits for that before it swaps the shown
 * model.
 */
#include "workshop/screws/screw_drivers_controller.h"

#include "core/game_controller.h"
#include "core/lists.h"
#include "workshop/screws/screw_driver_handler.h"

void ScrewDriversController::OnEnable() {
    GameController::OnScrewSliderFilled.SubscribeWhileEnabled(this,
                                                              &ScrewDriversController::CheckScrewDrivers);
}

void ScrewDriversController::OnStart() {
    StartRoutine(ChangeScrewDriver(GameController::instance->GetCurrentScrewDriverIndex(), false));
}

void ScrewDriversController::ScrewShoot() {
    // A waiting change goes first, or strokes that follow without a gap would put it off for ever.
    if (isScrewDriverShooting || change.IsRunning() || !currentActiveScrewDriver) return;
    isScrewDriverShooting = true;
    currentActiveScrewDriver->Get<ScrewDriverHandler>()->ScrewShoot();
}

void ScrewDriversController::CheckScrewDrivers() {
    // Replaces a change that is still waiting, so several filled bars during one stroke end in a
    // single swap, to the latest index.
    change.Stop();
    change = StartRoutine(ChangeScrewDriver(GameController::instance->GetCurrentScrewDriverIndex(), true));
}

Routine ScrewDriversController::ChangeScrewDriver(int index, bool isScaleEffect) {
    // The swap deactivates the old model, so its stroke has to finish first.
    while (isScrewDriverShooting) {
        co_await NextStep{};
    }
    currentActiveScrewDriver = EntryOrLast(screwDrivers, index);
    for (Ref<Object> model : screwDrivers) model->SetActive(model == currentActiveScrewDriver);
    // The effect belongs to a newly earned screwdriver; the one shown at the start of the scene
    // goes without.
    if (isScaleEffect) currentActiveScrewDriver->Get<ScrewDriverHandler>()->DoScaleEffect();
}
