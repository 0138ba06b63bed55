#pragma once

#include "plinko/plinko_end_box_controller.h"

// The glass hopper on top of the cabinet, with its sign, its lid and the coins that it makes.
PlinkoEndBoxController& AddEndBox(Object& section);
