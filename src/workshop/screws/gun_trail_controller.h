#pragma once

#include "engine/scene/component.h"

// The mark that a screwdriver draws along the screws beneath it. Its object faces down, and rides a
// little higher over a gate's plate than over the road.
class GunTrailController : public Component {
public:
    // Local heights.
    static constexpr float OVER_GATE = -2, OVER_ROAD = -2.2f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float initialX = 0, initialZ = 0;
};
