#pragma once

#include <string_view>

#include "engine/render/draw/font.h"
#include "engine/widgets/text.h"

// Where the glyphs and inline sprites of a text go, in ems. The block of lines is centred on y = 0,
// and x = 0 is the point that they are aligned to.
class TextLayout {
public:
    struct PlacedGlyph {
        const Font::Glyph* glyph;
        Vec2 pen;
    };

    struct PlacedSprite {
        const Sprite* sprite;
        bool tinted;
        Vec2 corner;
    };

    static constexpr float SPRITE_SIZE = 1.05f;

    // `text` is UTF-8. `alignment` is 0 for left, 0.5 for centred, 1 for right.
    TextLayout(Font& font, std::string_view text, float alignment);

    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;
    // Of the widest line.
    float width = 0;

private:
    void AddLine(std::string_view line, float baseline, float alignment);
    // Each takes its piece from the front of `rest` and moves the pen on.
    bool TakeSpriteTag(std::string_view& rest, Vec2& pen);
    void TakeCharacter(std::string_view& rest, Vec2& pen);

    Font& font;
};
