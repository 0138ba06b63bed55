#pragma once

#include <unordered_map>

#include "engine/render/gl/atlas.h"
#include "engine/render/sprite.h"

class Painter;

// Draws each sprite into pixels the first time it is shown, and keeps them.
class SpriteStore {
public:
    SpriteStore(Painter& painter, Atlas& atlas);

    // For an empty sprite, a white spot.
    const AtlasRegion& InAtlas(const Sprite& sprite);
    // A texture of its own, which can tile. The sprite must not be empty.
    unsigned OwnTexture(const Sprite& sprite);

private:
    Bitmap PixelsOf(const SpriteSource& source);

    Painter& painter;
    Atlas& atlas;
    std::unordered_map<const SpriteSource*, AtlasRegion> regions;
    std::unordered_map<const SpriteSource*, Texture> textures;
};
