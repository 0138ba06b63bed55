/*
 * Draws the pictures of hits and muzzle flashes from formulas, wraps them in particle bursts and
 * combines those into effects. Cutout paints in white and each burst brings its own colours, so
 * one picture serves many effects. Flash is the base of the single-picture bursts, Chips of the
 * flying bits, and ThrownClear redirects a finished burst. HitEffects gathers one effect for each
 * way a shot can hit.
 */
#include "content/guns/shot_effects.h"

#include <cmath>

#include "content/guns/shot_colors.h"
#include "content/kit/parts.h"

// Forty-eight shots may land in one step, so every effect is brief and has few, small particles.
namespace {

// A white picture that is solid where `inside` is positive. It takes points from -1 to 1.
Sprite Cutout(const std::string& key, float (*inside)(Vec2)) {
    constexpr int PIXELS = 64;
    // Points come in from 0 to 1 and are stretched to -1 to 1, so a pixel is 2/64 = 0.031 wide.
    // Alpha reaches 1 where `inside` is 3/64 = 0.047, which softens an edge over about one and a
    // half pixels.
    return Sprite::Painted(key, PIXELS, PIXELS, [inside](Vec2 point) {
        return Color::WHITE.WithAlpha(Clamp(inside(point * 2.f - 1.f) * PIXELS / 3, 0, 1));
    });
}

// 1 on each of `count` spokes, falling to 0 between them.
float NearSpoke(Vec2 point, int count) {
    // With 6 spokes, an angle of 0 gives |0 - 1| = 1, 30 degrees gives |0.5 * 2 - 1| = 0, and 45
    // degrees gives 0.5. Negative angles work too, as fract rounds down.
    return std::abs(glm::fract(std::atan2(point.y, point.x) / (2 * PI) * count) * 2 - 1);
}

// The edge runs from 0.5 between the spokes to 0.98 at the seven tips, just inside the picture, so
// no tip is cut off.
Sprite Bang() {
    return Cutout("shot_bang", [](Vec2 p) { return 0.5f + 0.48f * NearSpoke(p, 7) - glm::length(p); });
}

Sprite Ring() {
    return Cutout("shot_ring", [](Vec2 p) { return 0.11f - std::abs(glm::length(p) - 0.86f); });
}

Sprite Shard() {
    return Cutout("shot_shard", [](Vec2 p) { return 0.45f - std::abs(p.x) - 0.46f * std::abs(p.y); });
}

Sprite Snowflake() {
    return Cutout("shot_snowflake", [](Vec2 p) {
        // The distance to the nearest spoke, measured along the arc. Halfway between two spokes it
        // is the full 30 degrees, radius * PI / 6.
        const float radius = glm::length(p), offSpoke = (1 - NearSpoke(p, 6)) * radius * PI / 6;
        const float arm = std::min(0.09f - offSpoke, 0.97f - radius);
        // Radius less offSpoke is 0.5 along a line that moves outwards as it leaves the spoke,
        // which makes a V on each arm. The second term ends it 0.24 from the spoke.
        const float barb = std::min(0.08f - std::abs(radius - offSpoke - 0.5f), 0.24f - offSpoke);
        // min keeps what lies in both shapes, max what lies in either.
        return std::max(arm, barb);
    });
}

// One picture that stays in place and grows to `growth` times its size.
Burst Flash(Sprite sprite, Color color, float size, float growth, float life) {
    return {.sprite = std::move(sprite),
            .colors = {color},
            .count = 1,
            .life = {life},
            .speed = {0},
            .size = {size},
            .endSize = growth,
            .spin = 90};
}

// A shot has sunk into its target by the time it hits, so what it shows first darts back out.
Burst ThrownClear(Burst burst, float spread) {
    // Overwrites direction, spread, speed and drag, so setting them on the burst beforehand has no
    // effect. Negative z is back towards the shooter.
    burst.direction = {0, 0.45f, -0.9f};
    burst.spread = spread;
    burst.speed = {30};
    burst.drag = 32;
    return burst;
}

Burst Pop(Sprite sprite, Color color, float size, float growth, float life) {
    // No spread, so the layers of one effect take the same path and stay on top of each other.
    return ThrownClear(Flash(std::move(sprite), color, size, growth, life), 0);
}

// Bits that fly back towards the shooter and fall.
Burst Chips(Sprite sprite, std::vector<Color> colors, int count, float size, float speed) {
    return {.sprite = std::move(sprite),
            .colors = std::move(colors),
            .count = count,
            .life = {0.25f, 0.4f},
            .speed = {speed / 2, speed},
            .size = {size * 0.7f, size},
            .direction = {0, 0.7f, -0.7f},
            .spread = 80,
            .gravity = 12,
            .drag = 2,
            .endSize = 0.3f,
            .spin = 500};
}

Burst Puffs(std::vector<Color> colors) {
    // Gravity is positive for the chips that fall, so -60 makes these rise. They do not fade but
    // shrink to a quarter of their size.
    return ThrownClear({.colors = std::move(colors),
                        .count = 4,
                        .life = {0.24f, 0.36f},
                        .size = {0.6f, 0.85f},
                        .gravity = -60,
                        .endSize = 0.25f,
                        .fades = false},
                       55);
}

Template PlainHit(Color color) {
    // The dark star ends at 0.7 * 2.1 = 1.47 and the pale one at 0.45 * 2 = 0.9 and sooner, so a
    // coloured rim is left to the last. With the chips that is 6 particles, or 288 for forty-eight
    // hits.
    const std::vector<Burst> bursts{Pop(Bang(), color.Darker(0.1f), 0.7f, 2.1f, 0.17f),
                                    Pop(Bang(), color.Lighter(0.85f), 0.45f, 2, 0.15f),
                                    Chips(Sprite::Circle(), {color, color.Lighter(0.35f)}, 4, 0.28f, 9)};
    // Unlike OneShotEffect, this leaves oneShot at its default, so do not count on the effect to
    // remove itself.
    return [bursts](Object& effect) {
        effect.name = "Bullet Hit";
        effect.Add<ParticleSystem>(bursts);
    };
}

Template IceHit() {
    return OneShotEffect({Pop(Snowflake(), ShotColors::ICE, 0.8f, 1.9f, 0.26f),
                          Chips(Shard(), {ShotColors::ICE, Palette::ICE}, 4, 0.45f, 8)});
}

Template Pierce() {
    Burst splinters = Chips(Shard(), {ShotColors::PIERCING, ShotColors::PIERCING.Lighter(0.5f)}, 2, 0.45f, 9);
    // Forwards, unlike other chips, since a piercing shot goes on through its target.
    splinters.direction = {0, 0.5f, 0.85f};
    splinters.spread = 50;
    return OneShotEffect({Pop(Ring(), ShotColors::PIERCING, 0.5f, 2.4f, 0.18f), splinters});
}

Template BlockHit() {
    return OneShotEffect({Chips(Shard(), {Palette::MONEY, Palette::DARK_STEEL, Color::WHITE}, 4, 0.5f, 10)});
}

Template Explosion() {
    return OneShotEffect({Puffs({ShotColors::FIRE, ShotColors::PLAIN, Palette::DARK_STEEL}),
                          Pop(Bang(), ShotColors::FIRE, 0.9f, 2, 0.18f),
                          Pop(Bang(), ShotColors::SPARK, 0.55f, 2, 0.16f)});
}

Template IceExplosion() {
    return OneShotEffect({Puffs({ShotColors::ICE, ShotColors::DEEP_ICE}),
                          Pop(Snowflake(), Palette::ICE, 0.8f, 2.1f, 0.24f),
                          Chips(Shard(), {ShotColors::ICE}, 3, 0.4f, 7)});
}

} // namespace

std::shared_ptr<const Throwable::Effects> HitEffects(Color plainColor) {
    // Each call builds a new set, so a caller should keep the result and share it between
    // projectiles.
    return std::make_shared<Throwable::Effects>(
        Throwable::Effects{.BulletExplosionParticleGO = PlainHit(plainColor),
                           .IceParticleGO = IceHit(),
                           .PiercingParticleGO = Pierce(),
                           .EndGameObstacleParticleGO = BlockHit(),
                           .ExplosionParticleGO = Explosion(),
                           .IceGrenadeExplosionParticleGO = IceExplosion()});
}

std::vector<Sprite> ShotPictures() {
    return {Bang(), Ring(), Shard(), Snowflake()};
}

std::vector<Burst> MuzzleFlash() {
    // Flash rather than Pop, so that it stays at the barrel instead of darting away from it.
    return {Flash(Bang(), ShotColors::PLAIN, 0.6f, 1.6f, 0.1f),
            Flash(Bang(), ShotColors::SPARK, 0.4f, 1.4f, 0.08f)};
}
