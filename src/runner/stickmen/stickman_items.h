#pragma once

#include <vector>

#include "engine/scene/object.h"

// The hats that a stickman may wear and the things he may hold. All are hidden to begin with.
struct StickmanItems {
    enum class Items { holders = 1, hats = 2 };

    std::vector<Ref<Object>> hats, holders;

    // A negative index is no item.
    void ActivateStickmanItem(Items item, int itemIndex) const;
    // A random hat and a random thing to hold; either may be none.
    void DressAtRandom() const;
};
