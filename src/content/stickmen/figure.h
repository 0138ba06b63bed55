#pragma once

#include "content/stickmen/poses.h"
#include "engine/render/sprite.h"
#include "runner/stickmen/stickman_items.h"

// What one kind of stickman looks like and how he carries on.
struct StickmanLook {
    const char* name;
    Color skin, fists;
    float size, fistRadius;
    Choreography choreography;
};

// The jointed model of a stickman, 3 tall at size 1 and facing +z. It has no collider, so posing it or
// leaving it unposed never changes a run.
struct Figure {
    Object& object;
    Animator& animator;
    // Its forearm comes from +y.
    Object& rightHand;
    StickmanItems items;
};

Figure AddFigure(Object& parent, const StickmanLook& look);
// What a knocked-out stickman sees.
Sprite DizzyStar();
