#include "engine/render/draw/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <stdexcept>

namespace {

const std::string FONT_FILE = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";
constexpr int PIXELS_PER_EM = 72;
constexpr float FIXED_POINT_PER_EM = PIXELS_PER_EM * 64;
// What the field reads on the edge of the ink.
constexpr float EDGE = 128.f / 255;
// In smaller type the soft edge would reach past the field, and show each glyph's box.
constexpr float FEWEST_PIXELS_PER_EM = 9;

Bitmap ToBitmap(const FT_Bitmap& field) {
    const glm::ivec2 size{field.width, field.rows};
    Bitmap bitmap{size};
    for (int y = 0; y < size.y; ++y) {
        const uint8_t* row = field.buffer + (size.y - 1 - y) * field.pitch;
        for (int x = 0; x < size.x; ++x) bitmap.At(x, y) = Bitmap::Pixel{row[x]};
    }
    return bitmap;
}

} // namespace

Font::Font(Atlas& atlas) : atlas(atlas) {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("cannot start FreeType");
    library.reset(opened);
    if (FT_New_Face(opened, FONT_FILE.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot read the font " + FONT_FILE + " (package fonts-league-spartan)");
    }
    FT_Set_Pixel_Sizes(face, 0, PIXELS_PER_EM);
    const FT_Int spread = ToInt(std::round(SPREAD * PIXELS_PER_EM));
    FT_Property_Set(opened, "bsdf", "spread", &spread);

    FT_Load_Char(face, 'H', FT_LOAD_NO_HINTING);
    capitalHeight = face->glyph->metrics.horiBearingY / FIXED_POINT_PER_EM;
    // Now, and not in the middle of play.
    for (char32_t character = ' '; character <= '~'; ++character) GlyphOf(character);
}

const Font::Glyph& Font::GlyphOf(char32_t character) {
    auto found = glyphs.find(character);
    if (found == glyphs.end()) found = glyphs.emplace(character, Render(character)).first;
    return found->second;
}

Vec2 Font::Ramp(float growth, float pixelsPerEm) {
    const float sharpness = glm::max(pixelsPerEm, FEWEST_PIXELS_PER_EM);
    const float slope = 2 * SPREAD * sharpness;
    return {slope, 0.5f + growth * sharpness - EDGE * slope};
}

Font::Glyph Font::Render(char32_t character) {
    // By way of a plain bitmap: that is much faster than from the outline, and copes with overlapping
    // strokes.
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    FT_GlyphSlot slot = face->glyph;
    const float advance = slot->advance.x / FIXED_POINT_PER_EM;
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {advance};

    const Bitmap field = ToBitmap(slot->bitmap);
    const Vec2 corner{slot->bitmap_left, slot->bitmap_top - field.Size().y};
    return {advance, corner / Vec2{PIXELS_PER_EM}, Vec2{field.Size()} / Vec2{PIXELS_PER_EM},
            atlas.Add(field)};
}

void Font::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}
