#pragma once

#include "engine/scene/object.h"

// A money bag, with a model for each of its eight levels: from patched sacking to crowned gold.
void BuildBag(Object& object);
