#pragma once

#include "content/levels/piece.h"

// Null if no kind of piece has that name.
PieceReader FindPieceReader(const std::string& kind);
