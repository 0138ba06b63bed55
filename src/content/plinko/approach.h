#pragma once

#include "engine/scene/object.h"

// What leads to the peg board: the road's last stretch with its arch, and the band that the balls ride.
Object& AddPlinkoRoad(Object& root);
Object& AddPlinkoSideBand(Object& root);
