#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

class Painter;

// Takes the catalogue picture of a model: evenly lit, anti-aliased, on a clear background.
// It leaves GL drawing where it was.
Bitmap TakePortrait(Painter& painter, const MeshData& model, const Sprite::Portrait& portrait);
