#pragma once

#include "content/landscape/theme.h"
#include "engine/scene/object.h"

// The wooden deck of the screw half, then the paved road up to `end`, where a chequered line crosses it.
void AddRoad(Object& root, const Theme& theme, float end);
