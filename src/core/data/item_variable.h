#pragma once

#include <string>

#include "engine/render/sprite.h"

// One glove or one screwdriver of the catalogue.
struct ItemVariable {
    // Saves know the item by it, so it must never change.
    std::string name;
    Sprite ItemImage, ItemOutlineImage;
    // A glove's bonuses, which its offer shows.
    float AdditionalScrewPower = 0, AdditionalIncome = 0, AdditionalScrewRate = 0;

    const std::string& GetUniqueItemID() const { return name; }
};
