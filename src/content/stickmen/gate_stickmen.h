#pragma once

class GateController;

// Gives a gate the templates of its two stickmen and the spot before it where they stand.
void AddGateStickmen(GateController& gate);
