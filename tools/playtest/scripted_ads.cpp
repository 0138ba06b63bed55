/*
 * Counts a video down in steps and then reports its outcome, holding the engine meanwhile if
 * asked; with no steps it reports at once.
 */
#include "scripted_ads.h"

#include <utility>

#include "engine/engine.h"

void ScriptedAds::ShowRewarded(RewardCategory, PlacementSource, const std::string&) {
    stepsLeft = steps;
    isHolding = holdsGame && IsShowing();
    if (isHolding) Engine::Hold([] {});
    if (!IsShowing()) Report(outcome);
}

void ScriptedAds::Step() {
    if (!IsShowing() || --stepsLeft > 0) return;
    if (std::exchange(isHolding, false)) Engine::Resume();
    Report(outcome);
}
