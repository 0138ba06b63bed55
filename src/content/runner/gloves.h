#pragma once

#include <vector>

#include "core/data/item_variable.h"
#include "engine/render/mesh.h"

enum class Side { Left, Right };

// What x is multiplied by to take something of the right side to this one.
constexpr float SignOf(Side side) {
    return side == Side::Right ? 1 : -1;
}

// The glove at this place in the catalogue, as a fist round an upright grip of radius 0.2 at the origin.
// Its sleeve runs back and outwards, out of the picture.
Mesh GloveMesh(int index, Side side);

// In the order in which they are won.
std::vector<ItemVariable> GloveCatalogue();
