#pragma once

#include "content/landscape/theme.h"

// Clouds, and two ranges of hills with a valley where the road runs into the distance.
Shape Skyline(const Theme& theme);
