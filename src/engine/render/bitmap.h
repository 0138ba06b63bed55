#pragma once

#include <cstdint>
#include <functional>
#include <glm/ext/vector_uint4_sized.hpp>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"

// Pixels in memory, bottom row first. Colours are premultiplied by their alpha, so that scaling a
// picture gives it no dark fringe.
class Bitmap {
public:
    using Pixel = glm::u8vec4;

    // Clear, and at least one pixel each way.
    explicit Bitmap(glm::ivec2 size);

    // Throws an error that names the asset if it is missing or is no picture.
    static Bitmap FromSvg(const std::string& assetName);
    static Bitmap Painted(glm::ivec2 size, const std::function<Color(Vec2)>& paint);

    glm::ivec2 Size() const { return size; }
    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }
    Pixel* Data() { return pixels.data(); }
    const Pixel* Data() const { return pixels.data(); }

    // The next mipmap.
    Bitmap Halved() const;
    // A larger picture with this one at `corner`, and its edge pixels drawn out over the rest.
    Bitmap Extended(glm::ivec2 corner, glm::ivec2 newSize) const;
    // With a rim of `width` pixels behind all that it shows.
    Bitmap Outlined(Color color, float width) const;

    // As other programs expect them: top row first, and not premultiplied.
    std::vector<Pixel> PlainPixels() const;
    // Without its alpha. Throws if the file cannot be written.
    void SavePng(const std::string& path) const;

private:
    const Pixel& Nearest(int x, int y) const;
    bool IsOnSilhouette(int x, int y) const;

    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

inline glm::vec4 Premultiplied(Color color) {
    const float alpha = Clamp(color.a, 0, 1);
    return {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}
