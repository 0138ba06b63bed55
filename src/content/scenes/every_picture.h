#pragma once

#include <vector>

#include "engine/render/sprite.h"

// Makes every sprite that play can show: each icon, the paintings of the screens, the road and the effects,
// and the portraits of the screwdrivers and of the gun parts that screens show. The renderer draws a sprite
// into pixels at the first frame after it is made, which in the middle of play would stall that frame; so
// the loading scene makes them all, and a missing or broken one stops the game at start. The gloves' are
// made as each level asks for the next to be won. Returns them, in the order made.
std::vector<Sprite> MakeEveryPicture();
