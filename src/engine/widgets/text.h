#pragma once

#include <map>
#include <string>

#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"

// Heavy outlined type, centred in the height of its rect. Lines break at '\n'. `<sprite index=4 tint>`
// puts an inline sprite into the line; with `tint` it takes the text's colour.
class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };

    // By the index that the tag gives. The game fills it once.
    static inline std::map<int, Sprite> inlineSprites;

    explicit Text(std::string text = {}, float size = 48) : text(std::move(text)), size(size) {}

    std::string text;
    // The font's size; capitals are about 0.7 of it tall. A text that is wider than its rect is
    // shrunk to fit, unless the rect has no width.
    float size;
    Align align = Align::Center;
    // It fades with the text's own alpha. Clear for none.
    Color outlineColor = Color::Hex(0x1E2447);

private:
    void CopyTo(Object& copy) const override;
};
