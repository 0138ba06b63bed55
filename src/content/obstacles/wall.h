#pragma once

#include "content/levels/piece.h"

// Brick with its health on a plate, or riveted steel with a no-entry sign if nothing can break it.
Piece ReadWall(Fields& fields);
