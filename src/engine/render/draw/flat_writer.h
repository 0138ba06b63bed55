#pragma once

#include "engine/render/draw/draw_list.h"
#include "engine/render/gl/atlas.h"

class Font;
class Graphic;
class Image;
class Rect;
class SpriteStore;
class Text;
class TextLayout;
class Trail;
struct Particle;

// Puts flat things into a draw list, on the screen or in the world: images, texts, particles and trails.
class FlatWriter {
public:
    // Where and how a graphic is shown.
    struct Setting {
        Layer layer;
        Mat4 toWorld;
        // Window pixels to a unit of the world or the screen, where the graphic stands.
        float pixelsPerUnit;
        Color tint = Color::WHITE;
    };

    FlatWriter(DrawList& list, SpriteStore& sprites, Font& font) : list(list), sprites(sprites), font(font) {}

    // An image or a text.
    void AddGraphic(const Graphic& graphic, const Setting& setting);
    // In the x-y plane of `facing`.
    void AddParticle(const Particle& particle, Layer layer, Quat facing);
    void AddTrail(const Trail& trail, Vec3 eye);

private:
    struct Box {
        Vec2 low, high;
    };

    void AddImage(const Image& image, Box box, const Setting& setting);
    void AddText(const Text& text, Box box, const Setting& setting);
    void AddGlyphs(const TextLayout& layout, const Setting& inEms, Color color, float growth, Vec2 shift);
    // `part` is the share of the picture that is stretched over `box`.
    void AddPicture(const Setting& setting, Box box, const AtlasRegion& region, Box part, Color color,
                    Vec2 ramp = {1, 0});
    // Large plain areas are worth a draw call of their own, since they need no texture.
    static bool IsLarge(Box box, const Setting& setting);

    DrawList& list;
    SpriteStore& sprites;
    Font& font;
};
