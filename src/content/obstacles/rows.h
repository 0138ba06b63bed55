#pragma once

#include "content/levels/piece.h"

// The ending that has no peg board: rows of blocks with coins on top, the high-score sign, and the prize gun.
Piece ReadRows(Fields& fields);
