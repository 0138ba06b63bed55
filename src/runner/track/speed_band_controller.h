#pragma once

#include "engine/scene/component.h"

// A strip of road whose arrows run forwards if it speeds the runner up, and backwards if it slows it
// down. The runner changes its own speed, by the strip's tag.
class SpeedBandController : public Component {
public:
    bool isSlowDownBand = false;
    // Texture lengths per second.
    float bandSpeed = 2;

private:
    void OnStart() override;
};
