#pragma once

#include "engine/scene/object.h"

// The title picture. Gives the fill of its bar.
Image& AddLoadingScreen(Object& root);
