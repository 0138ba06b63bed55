/*
 * Decides at the start whether a specially tagged gate stays, and keeps its surroundings free of
 * other gates. Gates without the tag are left as they are. A tagged one either switches itself off
 * or runs StandAlone, which repeats RemoveGatesNearby for a short while.
 */
#include "runner/gates/normal_gate_controller.h"

#include "core/game_controller.h"
#include "core/layers.h"
#include "core/remote_variables.h"
#include "core/tags.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "engine/scene/game_time.h"

namespace {

// Long enough to catch gates that slide in.
constexpr float CLEARING_SECONDS = 1;
constexpr float CLEARING_HALF_WIDTH = 12, CLEARING_HALF_HEIGHT = 20;

bool IsDoubleHandLevel() {
    const std::vector<int>& offerLevels = RemoteVariables::double_hand_popup_shown_levels;
    // If the first offer is listed for level 5, this holds when the recorded level is 4. An empty
    // list never matches.
    return !offerLevels.empty() && offerLevels.front() - 1 == Record().level;
}

} // namespace

void NormalGateController::OnStart() {
    if (GetObject().tag != Tags::FORCE_DOUBLE_HAND_GATE) return;
    if (IsDoubleHandLevel()) {
        StartRoutine(StandAlone());
    } else {
        GetObject().SetActive(false);
    }
}

Routine NormalGateController::StandAlone() {
    const double end = Time::Now() + CLEARING_SECONDS;
    // The search is repeated at every step, because a gate may enter the box after the first one.
    while (Time::Now() < end) {
        RemoveGatesNearby();
        co_await NextStep{};
    }
}

void NormalGateController::RemoveGatesNearby() {
    const float distance = RemoteVariables::distance_to_double_hand_gate_to_deactivate;
    const std::vector<Ref<Object>> nearby = Physics::OverlapBox(
        GetObject().Position(), {CLEARING_HALF_WIDTH, CLEARING_HALF_HEIGHT, distance}, MaskOf(Layers::GATE));
    Log::Debug("Near Objects count: {} Distance: {}", nearby.size(), distance);
    for (const Ref<Object> gate : nearby) {
        // The gates are switched off outright, without DeactivateGate, so no effects or sibling
        // calls follow.
        if (gate.Get() != &GetObject()) gate->SetActive(false);
    }
}
