#pragma once

#include <unordered_map>

#include "engine/render/gl/atlas.h"
#include "engine/render/sprite.h"

class Painter;

// Draws each sprite into pixels and keeps them. Making a portrait or an icon takes many frames' time, so
// every sprite is made as soon as it is known, and not when it is first shown: whatever the game makes
// known before play never stalls it.
class SpriteStore {
public:
    SpriteStore(Painter& painter, Atlas& atlas);

    // Each sprite made or wanted since the last call, into the atlas and, if it is a painting, which may
    // tile, into a texture of its own too. Throws an error that names a sprite that cannot be made.
    void MakeNew();
    // For an empty sprite, a white spot.
    const AtlasRegion& InAtlas(const Sprite& sprite);
    // A texture of its own, which can tile. The sprite must not be empty.
    unsigned OwnTexture(const Sprite& sprite);

private:
    const AtlasRegion& RegionOf(const SpriteSource* source);
    unsigned TextureOf(const SpriteSource* source);
    Bitmap PixelsOf(const SpriteSource& source);
    // Throws if it has nothing to show.
    static Mesh MeshOf(const SpriteSource& source);

    Painter& painter;
    Atlas& atlas;
    std::unordered_map<const SpriteSource*, AtlasRegion> regions;
    std::unordered_map<const SpriteSource*, Texture> textures;
    size_t knownSources = 0;
    // Known, but not yet wanted.
    std::vector<const SpriteSource*> waiting;
};
