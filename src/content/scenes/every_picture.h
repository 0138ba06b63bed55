#pragma once

#include <vector>

#include "engine/render/sprite.h"

// Makes every sprite that play can show: each icon, the portraits of all gun parts, gloves and screwdrivers,
// and the pictures of effects. The renderer draws a sprite into pixels at the first frame after it is made,
// which in the middle of play would stall that frame; so the loading scene makes them all, and a missing or
// broken one stops the game at start. Returns them, in the order made.
std::vector<Sprite> MakeEveryPicture();
