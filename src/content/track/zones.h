#pragma once

#include "content/levels/piece.h"

// The two lines across the road at which the ride stops: for merging, and for the peg board.
Piece ReadCraftingZone(Fields& fields);
Piece ReadEntrance(Fields& fields);
