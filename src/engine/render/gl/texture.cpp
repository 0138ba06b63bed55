/*
 * Sets aside storage for a picture and its mipmaps once, then lets Write fill a rectangle of each
 * level, which the constructor from a bitmap does at once for the whole picture.
 */
#include "engine/render/gl/texture.h"

#include <GLES3/gl3.h>

#include <bit>

namespace {

// 256 gives 9 levels, from 256 down to 1, and 100 gives 7: 100, 50, 25, 12, 6, 3, 1.
int LevelsDownToOnePixel(glm::ivec2 size) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(glm::max(size.x, size.y))));
}

} // namespace

Texture::Texture(glm::ivec2 size, int levels, Edges edges) : levels(levels) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    // Blending two mipmaps would double what a texture costs without a GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    const GLint wrap = edges == Edges::Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Texture::Texture(const Bitmap& bitmap)
    : Texture(bitmap.Size(), LevelsDownToOnePixel(bitmap.Size()), Edges::Tiled) {
    Write({0, 0}, bitmap);
}

Texture::~Texture() {
    glDeleteTextures(1, &id);
}

void Texture::Write(glm::ivec2 corner, Bitmap bitmap) {
    ++writeCount;
    glBindTexture(GL_TEXTURE_2D, id);
    for (int level = 0; level < levels; ++level) {
        // Each level is half the one before, and the corner with it: (64, 32) is (16, 8) at level
        // 2.
        if (level > 0) bitmap = bitmap.Halved();
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, bitmap.Size().x,
                        bitmap.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    }
}
