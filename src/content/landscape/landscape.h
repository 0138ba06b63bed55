#pragma once

#include "content/landscape/theme.h"
#include "engine/scene/object.h"

// The sky, the road up to `roadEnd`, and the land far below it, which breaks off in a cliff above the peg
// board.
void BuildLandscape(Object& root, const Theme& theme, float roadEnd);
