#pragma once

#include "content/levels/piece.h"

// The two pieces of the screw half that yield gun parts.
Piece ReadPartGate(Fields& fields);
Piece ReadTakeApartArea(Fields& fields);
