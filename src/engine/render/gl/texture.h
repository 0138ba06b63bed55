#pragma once

#include <cstdint>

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
    // Of all textures so far: a picture that was drawn before the last write may look different now.
    static uint64_t WriteCount() { return writeCount; }

private:
    static inline uint64_t writeCount = 0;

    unsigned id = 0;
    int levels;
};
