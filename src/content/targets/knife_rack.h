#pragma once

#include "content/levels/piece.h"

// A stack of balls round a post on a chopping block, held up by a ring of six knives. They come off from
// the bottom, and the knives climb after them.
Piece ReadKnifeRack(Fields& fields);
