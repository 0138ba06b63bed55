/*
 * The constructor does the whole layout. It cuts the text at line breaks, and AddLine walks a pen
 * along each line, placing sprites and glyphs from x = 0 before shifting them for the alignment.
 * The results point into the font and Text::inlineSprites, whose entries must outlive them.
 */
#include "engine/render/draw/text_layout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <span>

namespace {

constexpr float LINE_HEIGHT = 1.08f;
// A little air between letters, for their outlines.
constexpr float TRACKING = 0.015f;
constexpr float SPRITE_GAP = 0.06f;
constexpr std::string_view SPRITE_TAG = "<sprite index=";

// Needs at least one byte. The lead byte's leading ones give the length: C3 A9 has two, so 3 << 6
// | 0x29 makes E9. The clamp makes ASCII one byte long and stops a cut-off sequence at the end of
// the text.
char32_t TakeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<uint8_t>(utf8.front());
    const int leadingOnes = std::countl_one(lead);
    const size_t length = std::clamp<size_t>(leadingOnes, 1, utf8.size());
    char32_t codePoint = lead & (0x7F >> leadingOnes);
    for (size_t i = 1; i < length; ++i) codePoint = codePoint << 6 | (utf8[i] & 0x3F);
    utf8.remove_prefix(length);
    return codePoint;
}

} // namespace

TextLayout::TextLayout(Font& font, std::string_view text, float alignment) : font(font) {
    glyphs.reserve(text.size());
    const auto breaks = static_cast<float>(std::ranges::count(text, '\n'));
    // With two breaks and capitals 0.7 high, the baselines are 0.73, -0.35 and -1.43, so the block
    // spans 1.43 to -1.43.
    float baseline = (breaks * LINE_HEIGHT - font.CapitalHeight()) / 2;
    for (size_t start = 0; start < text.size(); baseline -= LINE_HEIGHT) {
        const size_t end = std::min(text.find('\n', start), text.size());
        AddLine(text.substr(start, end - start), baseline, alignment);
        start = end + 1;
    }
}

void TextLayout::AddLine(std::string_view line, float baseline, float alignment) {
    const size_t firstGlyph = glyphs.size(), firstSprite = sprites.size();
    Vec2 pen{0, baseline};
    while (!line.empty()) {
        if (!TakeSpriteTag(line, pen)) TakeCharacter(line, pen);
    }
    width = std::max(width, pen.x);
    for (PlacedGlyph& placed : std::span{glyphs}.subspan(firstGlyph)) placed.pen.x -= pen.x * alignment;
    for (PlacedSprite& placed : std::span{sprites}.subspan(firstSprite)) placed.corner.x -= pen.x * alignment;
}

// True means that the tag was consumed, even if no sprite has its index. Without a closing '>'
// nothing is taken, and the '<' becomes an ordinary character.
bool TextLayout::TakeSpriteTag(std::string_view& rest, Vec2& pen) {
    if (!rest.starts_with(SPRITE_TAG)) return false;
    const size_t end = rest.find('>');
    if (end == rest.npos) return false;
    const std::string_view arguments = rest.substr(SPRITE_TAG.size(), end - SPRITE_TAG.size());
    rest.remove_prefix(end + 1);

    // Stays -1 if no number can be read. Reading stops at the first other character, so "3 tint"
    // gives 3.
    int index = -1;
    std::from_chars(arguments.data(), arguments.data() + arguments.size(), index);
    const auto found = Text::inlineSprites.find(index);
    if (found == Text::inlineSprites.end()) return true;
    const Vec2 corner = pen + Vec2{SPRITE_GAP, (font.CapitalHeight() - SPRITE_SIZE) / 2};
    sprites.push_back({&found->second, arguments.find("tint") != arguments.npos, corner});
    pen.x += SPRITE_SIZE + 2 * SPRITE_GAP;
    return true;
}

void TextLayout::TakeCharacter(std::string_view& rest, Vec2& pen) {
    const Font::Glyph& glyph = font.GlyphOf(TakeCodePoint(rest));
    // Glyphs without width, such as a space, are not stored but still move the pen.
    if (glyph.size.x > 0) glyphs.push_back({&glyph, pen + Vec2{TRACKING / 2, 0}});
    pen.x += glyph.advance + TRACKING;
}
