#pragma once

#include "engine/scene/object.h"

// A pile of money on the track. Touching it sends its worth flying to the counter.
class MoneyCollectableController : public Component {
public:
    float moneyAmount = 0;
    // Left where the pile stood.
    Template collectEffect;

    void MoneyCollected();
};
