#pragma once

#include <limits>

#include "engine/render/draw/draw_list.h"

// The part of a flat picture that must be drawn anew when one list of it takes the place of another:
// wherever a triangle of either list lies that the other does not draw alike. When the two do not pair
// up triangle by triangle, it is all of the picture.
struct ChangedArea {
    static ChangedArea Between(const DrawList& before, const DrawList& after);

    bool IsEmpty() const { return !everything && low.x > high.x; }

    bool everything = false;
    // In the lists' own units.
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
};
