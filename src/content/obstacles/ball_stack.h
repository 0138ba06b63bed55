#pragma once

#include "content/levels/piece.h"

// One big glossy ball on a stand, with those that come after it waiting small at its foot.
Piece ReadBallStack(Fields& fields);
