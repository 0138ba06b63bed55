#pragma once

#include "engine/scene/listed.h"

// Something flat that is drawn in its object's rect (add the Rect first). Under a canvas it is on the
// screen. Anywhere else it stands in the world, unlit, in world units, and reads the right way round
// from its -z side.
class Graphic : public Listed<Graphic, Tinted> {
public:
    // On the screen: a press on it goes no further down, and goes to the nearest button or pointer
    // trigger on it or its parents.
    bool takesPresses = false;

    // In the world: sorted with transparent meshes. Equal orders on one parent keep the hierarchy's order.
    int sortingOrder = 0;
    // In the world: shown through whatever stands in front of it.
    bool alwaysOnTop = false;
};
