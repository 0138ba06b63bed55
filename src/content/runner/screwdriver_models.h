#pragma once

#include <vector>

#include "core/data/item_variable.h"
#include "engine/render/mesh.h"

// The pieces of one stage's screwdriver for the right hand, in world units about that hand's position.
struct ScrewdriverModel {
    // The middle of the grip, above the hand's position.
    static constexpr float GRIP_Y = 0.85f;

    // Everything is shifted outwards by this, so that the two hands never reach the same screw.
    float outwards = 0;
    // Of the patch of screws that it covers, in x and z.
    Vec2 size;
    // The handle twists, each bit turns at its place, and the housing stays as it is.
    Mesh handle, housing, bit;
    std::vector<Vec3> bitPlaces;
};

// By stage: from a plain one to a machine with fifteen bits.
const std::vector<ScrewdriverModel>& ScrewdriverModels();
std::vector<ItemVariable> ScrewdriverCatalogue();
