/*
 * Makes pictures from SVG assets or a paint function, derives smaller, padded and outlined ones
 * from them, and hands them out as plain pixels or a PNG. Rows are flipped where pixels pass to or
 * from the top-first order outside, and colours are premultiplied on the way in. Reads that may
 * fall past an edge go through Nearest, which repeats the edge pixel.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/platform/assets.h"

namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap::Pixel ToPixel(Color color) {
    return Bitmap::Pixel{glm::clamp(Premultiplied(color), 0.f, 1.f) * 255.f + 0.5f};
}

// Rows of a surface run from the top.
Bitmap::Pixel* RowFromBottom(const SDL_Surface& surface, int y) {
    auto* bytes = static_cast<uint8_t*>(surface.pixels);
    return reinterpret_cast<Bitmap::Pixel*>(bytes + (surface.h - 1 - y) * surface.pitch);
}

// Raises the alpha of `cover` to that of a soft-edged disc.
void StampDisc(Bitmap& cover, glm::ivec2 center, float radius) {
    const int reach = static_cast<int>(radius);
    const glm::ivec2 low = glm::max(center - reach, 0), high = glm::min(center + reach, cover.Size() - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            // Full up to radius - 1 from the centre, then fading to 0 at the radius: for radius 3,
            // a distance of 2.5 gives 0.5, stored as 127. The maximum below keeps overlapping
            // discs from adding up.
            const float share = Clamp(radius - glm::distance(Vec2{x, y}, Vec2{center}), 0, 1);
            cover.At(x, y).a = std::max(cover.At(x, y).a, static_cast<uint8_t>(share * 255));
        }
    }
}

} // namespace

Bitmap::Bitmap(glm::ivec2 wanted) : size(glm::max(wanted, 1)), pixels(size.x * size.y) {}

Bitmap Bitmap::FromSvg(const std::string& assetName) {
    const std::string svg = Assets::Read(assetName);
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const OwnedSurface surface{stream ? IMG_LoadSizedSVG_RW(stream, 0, 0) : nullptr, SDL_FreeSurface};
    if (stream) SDL_RWclose(stream);
    if (!surface) throw std::runtime_error("cannot draw " + assetName + ": " + SDL_GetError());

    Bitmap bitmap{{surface->w, surface->h}};
    for (int y = 0; y < surface->h; ++y) {
        const Pixel* row = RowFromBottom(*surface, y);
        for (int x = 0; x < surface->w; ++x) {
            // Multiplied as int, since a product such as 200 * 128 does not fit a byte; divided by
            // 255 it gives 100.
            bitmap.At(x, y) = {glm::ivec3{row[x]} * int{row[x].a} / 255, row[x].a};
        }
    }
    return bitmap;
}

Bitmap Bitmap::Painted(glm::ivec2 size, const std::function<Color(Vec2)>& paint) {
    Bitmap bitmap{size};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) bitmap.At(x, y) = ToPixel(paint((Vec2{x, y} + 0.5f) / Vec2{size}));
    }
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    // An odd last row or column is dropped. A side of 1 stays 1, and Nearest then reads the same
    // pixel twice.
    Bitmap half{size / 2};
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const glm::ivec4 lower = glm::ivec4{At(2 * x, 2 * y)} + glm::ivec4{Nearest(2 * x + 1, 2 * y)};
            const glm::ivec4 upper =
                glm::ivec4{Nearest(2 * x, 2 * y + 1)} + glm::ivec4{Nearest(2 * x + 1, 2 * y + 1)};
            // Adding 2 rounds to the nearest value: a sum of 42 gives 11.
            half.At(x, y) = (lower + upper + 2) / 4;
        }
    }
    return half;
}

Bitmap Bitmap::Extended(glm::ivec2 corner, glm::ivec2 newSize) const {
    Bitmap extended{newSize};
    for (int y = 0; y < newSize.y; ++y) {
        for (int x = 0; x < newSize.x; ++x) extended.At(x, y) = Nearest(x - corner.x, y - corner.y);
    }
    return extended;
}

Bitmap Bitmap::Outlined(Color color, float width) const {
    Bitmap cover = *this;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // A faint edge pixel pushes the rim out less: with width 3, alpha 51 gives a radius of
            // 3.2.
            if (IsOnSilhouette(x, y)) StampDisc(cover, {x, y}, width + At(x, y).a / 255.f);
        }
    }
    const glm::ivec4 rim{ToPixel(color)};
    for (size_t i = 0; i < pixels.size(); ++i) {
        // The rim shows only as far as the picture lets it through: not at all behind alpha 255,
        // and with the cover's full alpha behind alpha 0.
        const int showing = cover.pixels[i].a * (255 - pixels[i].a);
        cover.pixels[i] = glm::min(glm::ivec4{pixels[i]} + rim * showing / (255 * 255), 255);
    }
    return cover;
}

std::vector<Bitmap::Pixel> Bitmap::PlainPixels() const {
    std::vector<Pixel> plain;
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            const Pixel& pixel = At(x, y);
            // Clear pixels are divided by 1 instead of 0. A channel of 100 at alpha 128 comes out
            // as 199.
            plain.emplace_back(glm::ivec3{pixel} * 255 / std::max<int>(pixel.a, 1), pixel.a);
        }
    }
    return plain;
}

void Bitmap::SavePng(const std::string& path) const {
    const OwnedSurface surface{SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                               SDL_FreeSurface};
    for (int y = 0; surface && y < size.y; ++y) {
        Pixel* row = RowFromBottom(*surface, y);
        for (int x = 0; x < size.x; ++x) row[x] = {glm::ivec3{At(x, y)}, 255};
    }
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

const Bitmap::Pixel& Bitmap::Nearest(int x, int y) const {
    return At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
}

// Past the bitmap's edge a pixel counts as its own neighbour, so touching that edge does not put
// it on the silhouette.
bool Bitmap::IsOnSilhouette(int x, int y) const {
    if (At(x, y).a == 0) return false;
    return std::min({Nearest(x - 1, y).a, Nearest(x + 1, y).a, Nearest(x, y - 1).a, Nearest(x, y + 1).a}) ==
           0;
}
