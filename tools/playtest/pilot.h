#pragma once

#include <vector>

#include "engine/scene/object.h"

class BoxCollider;

// Reads the road ahead as a good player does, and says where to steer: towards what is worth touching,
// striking or shooting, the nearer the more, and clear of walls.
class Pilot {
public:
    // The x to steer for.
    float ChooseLane();

private:
    // Something ahead, and what being in line with it is worth.
    struct Lure {
        float x, halfWidth, worth;
        bool barsCrossing;
    };

    void LearnLevel();
    std::vector<Lure> LookAhead() const;

    Ref<Object> level;
    std::vector<Ref<BoxCollider>> things;
};
