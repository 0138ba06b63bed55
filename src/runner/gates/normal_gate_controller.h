#pragma once

#include "runner/gates/gate_controller.h"

// The plain stat gate: every hit raises its value by the damage. Tagged as the forced double-hand gate,
// it stands only in the level before the first double-hand offer, and there clears the gates around it.
class NormalGateController : public GateController {
public:
    void TakeDamage(float damage) override { BuffGateAmount(damage); }

private:
    void OnStart() override;

    Routine StandAlone();
    void RemoveGatesNearby();
};
