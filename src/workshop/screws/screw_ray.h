#pragma once

#include "engine/math.h"
#include "engine/scene/ref.h"

class ScrewController;

// The first screw along `direction` from high above `point`, so that a point among the screws finds one too.
Ref<ScrewController> FindScrewAt(Vec3 point, Vec3 direction);
