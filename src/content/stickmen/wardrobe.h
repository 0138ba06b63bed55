#pragma once

#include "runner/stickmen/stickman_items.h"

// Every hat and every thing to hold, hidden. Hats sit round a head that is centred on `hatPeg`; the rest is
// gripped at `hand`, whose forearm comes from +y.
StickmanItems AddWardrobe(Object& hatPeg, Object& hand);
