#pragma once

#include <deque>

#include "engine/render/gl/texture.h"

// Where a picture lies in the atlas.
struct AtlasRegion {
    unsigned texture = 0;
    Vec2 corner, size;

    // From a point of the picture, (0, 0) to (1, 1), to texture coordinates.
    Vec2 At(Vec2 point) const { return corner + point * size; }
};

// Packs sprites and glyphs into a few large textures, so that a whole screen takes few draw calls.
class Atlas {
public:
    Atlas();

    AtlasRegion Add(Bitmap bitmap);

private:
    // A row of cells of about one height.
    struct Shelf {
        Texture* page;
        glm::ivec2 nextCorner;
        int height;
    };

    Shelf& ShelfFor(glm::ivec2 cell);

    std::deque<Texture> pages;
    std::vector<Shelf> shelves;
    // The page that new shelves go on, and how much of it is taken.
    size_t openPage = 0;
    int usedHeight = 0;
};
