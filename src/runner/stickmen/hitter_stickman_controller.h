#pragma once

#include "runner/stickmen/gate_stickman_controller.h"

// From the start of the shooting phase he punches his gate's value down, until he is shot or the gate is
// taken.
class HitterStickmanController : public GateStickmanController {
public:
    static constexpr float SECONDS_BETWEEN_PUNCHES = 2;

    float health = 1;

    void TakeDamage(float damage);
    void DisableStickman();

private:
    void OnEnable() override;
    void OnUpdate() override;

    void StartHitting();
    void Punch();

    float hitTimer = 0;
    bool canHit = false;
};
