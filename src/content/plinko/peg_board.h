#pragma once

#include "engine/scene/object.h"

// The cabinet's body, and in it the field of pegs, the lanes below them and the destroy zone.
void AddPegBoard(Object& section);
