#pragma once

#include "engine/scene/object.h"

// Lays out a bed of screws under its own object: a grid that starts at the object and runs along +z.
class ScrewParentManager : public Component {
public:
    // From column to column and from row to row, at a scale of 1.
    static constexpr Vec2 CELL{0.095f, 0.105f};

    Template screwTemplate;
    float scaleFactor = 1;
    // The columns reach from -roadWidth to roadWidth.
    float roadLength = 0, roadWidth = 0;
    float yPos = 0;
    // Optional: the places, as local x and z, that stay empty.
    std::function<bool(Vec2)> isLeftOut;

    void CreateScrews();
    void DestroyAllScrews();
};
