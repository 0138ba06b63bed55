#pragma once

#include "plinko/bags/plinko_bag_manager.h"

// The six slots under the pegs, the bench's eight on `shutter`, and the surface that bags are dragged on.
PlinkoBagManager& AddBagSlots(Object& section, Object& shutter);
