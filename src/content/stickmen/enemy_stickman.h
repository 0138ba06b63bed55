#pragma once

#include "content/levels/piece.h"

// An idler who taunts the runner or a shooter who fires at it, under his health bar.
Piece ReadStickman(Fields& fields);
