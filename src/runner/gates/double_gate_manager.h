#pragma once

#include "engine/scene/object.h"

// The parent of gates that stand side by side, of which the player can take only one.
class DoubleGateManager : public Component {
public:
    // The others go quietly, unless they are locked.
    void DeactivateGates(const Object& chosenGate);
};
