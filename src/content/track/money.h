#pragma once

#include "content/levels/piece.h"

// A pile of coins to ride into.
Piece ReadMoney(Fields& fields);
