#pragma once

#include "content/levels/piece.h"

// The gates that change how the runner screws or shoots, and pairs of them.
Piece ReadStatGate(Fields& fields);
Piece ReadSkillGate(Fields& fields);
Piece ReadDoubleHandGate(Fields& fields);
Piece ReadGatePair(Fields& fields);
