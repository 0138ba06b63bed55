#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/gl/atlas.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

// The game's one typeface. Its glyphs are kept in the atlas as distance fields, which stay crisp at
// any size and give an outline for nothing. All measures are in ems.
class Font {
public:
    // How far a glyph's field reaches beyond its ink.
    static constexpr float SPREAD = 1.f / 6;

    struct Glyph {
        float advance = 0;
        // Of the field, from the pen on the baseline. A space has no size.
        Vec2 corner, size;
        AtlasRegion region;
    };

    // Throws if the font is not installed.
    explicit Font(Atlas& atlas);

    const Glyph& GlyphOf(char32_t character);
    float CapitalHeight() const { return capitalHeight; }

    // The vertex ramp that shows a glyph's ink, grown by `growth`, with an edge one pixel soft.
    static Vec2 Ramp(float growth, float pixelsPerEm);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    Glyph Render(char32_t character);

    Atlas& atlas;
    std::unique_ptr<FT_LibraryRec_, Closer> library;
    // Closed with the library.
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
    float capitalHeight = 0;
};
