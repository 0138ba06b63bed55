#pragma once

#include "content/levels/piece.h"

// Strips of running arrows that hold the runner back or rush it on.
Piece ReadSlowBand(Fields& fields);
Piece ReadFastBand(Fields& fields);
