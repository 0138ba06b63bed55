/*
 * Describes sprites by a recipe (an icon path, a paint function or a model) without making their
 * pixels. Shared enters each new source under its key and in the list that SpriteSource::All hands
 * out, and later sprites of that key point to the same source. Slicing belongs to the single
 * sprite, being wanted to the source.
 */
#include "engine/render/sprite.h"

#include <unordered_map>

#include "engine/render/sprite_source.h"

namespace {

constexpr int CIRCLE_PIXELS = 256, GLOW_PIXELS = 64, BOX_PIXELS = 128;
// The share of the rounded box's picture that one corner takes.
constexpr float BOX_CORNER = 0.375f;

std::vector<std::shared_ptr<const SpriteSource>>& Sources() {
    static std::vector<std::shared_ptr<const SpriteSource>> sources;
    return sources;
}

// The first recipe given for a key stands.
template <class Recipe>
Sprite Shared(const std::string& key, Recipe recipe) {
    // Each recipe type has its own map, so an icon and a painting with the same key stay two
    // sources.
    static std::unordered_map<std::string, std::shared_ptr<const SpriteSource>> byKey;
    auto& source = byKey[key];
    if (!source) source = Sources().emplace_back(std::make_shared<SpriteSource>(key, std::move(recipe)));
    Sprite sprite;
    sprite.source = source;
    return sprite;
}

// Alpha is 0.5 on the edge, and reaches 0 and 1 half a pixel to either side of it.
Color SoftEdge(float pixelsInside) {
    return Color::WHITE.WithAlpha(Clamp(pixelsInside + 0.5f, 0, 1));
}

Color PaintCircle(Vec2 point) {
    // Taking off 1 draws the edge in by a pixel, so the soft rim fades out before the picture
    // ends.
    return SoftEdge((0.5f - glm::length(point - 0.5f)) * CIRCLE_PIXELS - 1);
}

Color PaintGlow(Vec2 point) {
    return Color::WHITE.WithAlpha(1 - glm::smoothstep(0.f, 0.5f, glm::length(point - 0.5f)));
}

Color PaintRoundedBox(Vec2 point) {
    // Point (0, 0.5) gives (0.375, 0), right on the edge; (0, 0) gives a length of about 0.53,
    // well outside.
    const Vec2 intoCorner = glm::max(glm::abs(point - 0.5f) - (0.5f - BOX_CORNER), 0.f);
    return SoftEdge((BOX_CORNER - glm::length(intoCorner)) * BOX_PIXELS);
}

} // namespace

const std::vector<std::shared_ptr<const SpriteSource>>& SpriteSource::All() {
    return Sources();
}

Sprite Sprite::Icon(const std::string& name) {
    return Shared(name, SpriteSource::Icon{"icons/" + name + ".svg"});
}

Sprite Sprite::Painted(const std::string& key, int width, int height, std::function<Color(Vec2)> paint) {
    return Shared(key, SpriteSource::Painting{width, height, std::move(paint)});
}

Sprite Sprite::OfModel(const std::string& key, std::function<Mesh()> model, Portrait portrait) {
    return Shared(key, SpriteSource::Model{std::move(model), portrait});
}

Sprite Sprite::Circle() {
    static const Sprite circle = Painted("engine/circle", CIRCLE_PIXELS, CIRCLE_PIXELS, PaintCircle);
    return circle;
}

Sprite Sprite::Glow() {
    static const Sprite glow = Painted("engine/glow", GLOW_PIXELS, GLOW_PIXELS, PaintGlow);
    return glow;
}

Sprite Sprite::RoundedBox(float radius) {
    static const Sprite box = Painted("engine/rounded box", BOX_PIXELS, BOX_PIXELS, PaintRoundedBox);
    return box.Sliced(BOX_CORNER, radius);
}

Sprite Sprite::MadeWhenWanted() const {
    // The flag is on the source, so this holds for every sprite that shares it.
    if (source) source->isWanted = false;
    return *this;
}

void Sprite::Want() const {
    if (source) source->isWanted = true;
}

Sprite Sprite::Sliced(float share, float units) const {
    Sprite sliced = *this;
    sliced.borderShare = share;
    sliced.borderUnits = units;
    return sliced;
}
