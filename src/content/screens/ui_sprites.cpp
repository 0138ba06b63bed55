/*
 * Paints three pictures by formula: a slab, a bar and a wheel of rays. Each painter takes a
 * pixel's place as a share of the picture and gives its colour; the sprite functions hand it to
 * Sprite::Painted and set the slicing.
 */
#include "content/screens/ui_sprites.h"

#include <cmath>

#include "engine/math.h"

namespace Ui {

namespace {

// A slab is painted at one pixel to a screen unit.
constexpr int SLAB_PIXELS = 116;
// The corner must hold the whole curve of the face: 6 of outline, 16 of lip and 32 of radius make
// 54. Two corners leave 8 of the 116 pixels to stretch.
constexpr float SLAB_CORNER = 54, SLAB_RADIUS = 38, OUTLINE = 6, LIP = 16, RIM = 6;
constexpr int BAR_PIXELS = 64;
constexpr float RAY_COUNT = 12;

constexpr Color Shade(float brightness) {
    return {brightness, brightness, brightness};
}

// How much of the pixel at `point` lies within the rounded box.
float Coverage(Vec2 point, Vec2 low, Vec2 high, float radius) {
    // The edge is one pixel soft: at radius 38, a distance of 37.5 gives 1, 38 gives a half and
    // 38.5 gives 0.
    const Vec2 nearestInCore = glm::clamp(point, low + radius, high - radius);
    return Clamp(radius + 0.5f - glm::distance(point, nearestInCore), 0, 1);
}

Color PaintSlab(Vec2 share) {
    const Vec2 point = share * float{SLAB_PIXELS};
    const Vec2 low{OUTLINE}, high{SLAB_PIXELS - OUTLINE}, faceLow = low + Vec2{0, LIP};
    constexpr float RADIUS = SLAB_RADIUS - OUTLINE;
    return Color{0.13f, 0.15f, 0.3f}
        .Mixed(Shade(0.64f), Coverage(point, low, high, RADIUS))
        .Mixed(Shade(1), Coverage(point, faceLow, high, RADIUS))
        .Mixed(Shade(0.91f), Coverage(point, faceLow + RIM, high - RIM, RADIUS - RIM))
        .WithAlpha(Coverage(point, Vec2{0}, Vec2{SLAB_PIXELS}, SLAB_RADIUS));
}

Color PaintBar(Vec2 share) {
    const float coverage = Coverage(share * float{BAR_PIXELS}, Vec2{0}, Vec2{BAR_PIXELS}, BAR_PIXELS / 2 - 1);
    return Shade(share.y > 0.36f ? 1 : 0.82f).WithAlpha(coverage);
}

Color PaintRays(Vec2 share) {
    const Vec2 point = share * 2.f - 1.f;
    // A whole number of rays lets the pattern meet itself where atan2 jumps from pi to -pi.
    const float ray = Clamp(0.5f + 3 * std::sin(RAY_COUNT * std::atan2(point.y, point.x)), 0, 1);
    const float nearness = Clamp(1 - glm::length(point), 0, 1);
    return Color::WHITE.WithAlpha(nearness * glm::mix(nearness * nearness, 1.f, ray));
}

} // namespace

Sprite SlabSprite() {
    return Sprite::Painted("slab", SLAB_PIXELS, SLAB_PIXELS, PaintSlab)
        .Sliced(SLAB_CORNER / SLAB_PIXELS, SLAB_CORNER);
}

Sprite BarSprite(float height) {
    constexpr float SHARE = 0.48f;
    return Sprite::Painted("bar", BAR_PIXELS, BAR_PIXELS, PaintBar).Sliced(SHARE, height * SHARE);
}

Sprite RaysSprite() {
    return Sprite::Painted("rays", 192, 192, PaintRays);
}

} // namespace Ui
