#pragma once

#include "content/levels/fields.h"

class LayerGateController;

// The planks that are bolted over a locked gate, with crates at its feet or balloons on its posts.
struct Boarding {
    // What it takes to get it all off; 0 for a gate that is not locked.
    float damage = 0;
    bool hasBalloons = false, hasBar = true;

    static Boarding Read(Fields& fields);

    // The gate already has its frame.
    void AddTo(LayerGateController& gate) const;
};
