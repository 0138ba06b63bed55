#pragma once

#include "engine/render/bitmap.h"

// A mipmapped picture on the GL side.
class Texture {
public:
    enum class Edges { Clamped, Tiled };

    // Blank, to be filled by Write.
    Texture(glm::ivec2 size, int levels, Edges edges = Edges::Clamped);
    // Tiled.
    explicit Texture(const Bitmap& bitmap);
    Texture(const Texture&) = delete;
    ~Texture();

    // Into every mipmap, so `corner` must halve evenly that often.
    void Write(glm::ivec2 corner, Bitmap bitmap);

    unsigned Id() const { return id; }

private:
    unsigned id = 0;
    int levels;
};
