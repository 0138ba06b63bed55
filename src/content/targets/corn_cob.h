#pragma once

#include "content/levels/piece.h"

// An ear of corn in a pot, peeled as far as it has kernels. They come off from the tip downwards.
Piece ReadCornCob(Fields& fields);
