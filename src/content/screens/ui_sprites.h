#pragma once

#include "engine/render/sprite.h"

// The screens' painted pictures. They are in shades of white, to be tinted.
namespace Ui {

// Nine-sliced: a face over a darker lip, in a dark outline.
Sprite SlabSprite();
// Nine-sliced: the glossy fill of a bar that is `height` tall.
Sprite BarSprite(float height);
Sprite RaysSprite();

} // namespace Ui
