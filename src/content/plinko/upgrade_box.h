#pragma once

#include "plinko/upgrade_box_controller.h"

// The showcase in the cabinet's foot, the two pipes that feed it, and the shutter that carries the bench.
UpgradeBoxController& AddUpgradeBox(Object& section);
