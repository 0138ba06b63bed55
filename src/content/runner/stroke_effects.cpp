/*
 * Builds the short effects of the screwdrivers: the dust at a struck screw, the figure of
 * experience and the burst round a new screwdriver. The first two are builder functions that the
 * runner hands to each hand's controller, and they fill an object given to them. The burst is
 * returned as plain settings, for a particle system that the runner adds itself.
 */
#include "content/runner/stroke_effects.h"

#include "content/kit/parts.h"
#include "content/palette.h"
#include "content/track/screws.h"
#include "engine/tween/tween_animation.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect.h"

namespace {

// Both the longest life of a spark and the time after which the dust is destroyed. Were they set
// apart, sparks could vanish in flight.
constexpr float DUST_SECONDS = 0.6f;

// Beneath the screens. The background is the text's child, so it needs an order of its own to lie behind it.
constexpr int TEXT_ORDER = -1, TEXT_BACKGROUND_ORDER = -2;
constexpr Vec2 TEXT_BOX{180, 68}, BACKGROUND_MARGIN{30, 0};
constexpr float TEXT_SIZE = 50, TEXT_POP_SECONDS = 0.2f;

// One ring that widens in place, and seven sparks that are thrown up and fall back.
std::vector<Burst> DustBursts() {
    return {{.sprite = ShockRing(),
             .count = 1,
             .life = {0.28f},
             .speed = {1.6f},
             .size = {0.7f},
             .spread = 0,
             .endSize = 2.8f},
            {.sprite = {},
             .colors = {Palette::MONEY, Palette::ORANGE, Color::WHITE},
             .count = 7,
             .life = {0.35f, DUST_SECONDS},
             .speed = {4.5f, 7.5f},
             .size = {0.15f, 0.25f},
             .spread = 55,
             .gravity = 16,
             .endSize = 0.4f,
             .spin = 600,
             .fades = false}};
}

} // namespace

// Squashed, so that it seems to lie on the deck.
Sprite ShockRing() {
    return Sprite::Painted("shock ring", 64, 64, [](Vec2 uv) {
        // The line is solid within 0.08 of radius 0.84 and gone beyond 0.14, so it spans 0.70 to
        // 0.98 and stays inside the picture. The factors 2 and 2.7 put its middle 0.42 of the
        // picture from the centre sideways but 0.31 up and down.
        const float radius = glm::length((uv - 0.5f) * Vec2{2, 2.7f});
        return Color::WHITE.WithAlpha(glm::smoothstep(0.14f, 0.08f, std::abs(radius - 0.84f)));
    });
}

void BuildScrewDust(Object& dust) {
    dust.name = "Dust";
    dust.AddChild("Particles", UP * (0.15f - SCREW_ORIGIN_HEIGHT)).Add<ParticleSystem>(DustBursts()).oneShot =
        true;
    DestroyAfter(dust, DUST_SECONDS);
}

void BuildExperienceText(Object& root) {
    root.name = "Experience Text";
    root.Add<Canvas>(TEXT_ORDER);
    Object& text = root.AddChild("Holder").AddChild("Text");
    text.Add<Rect>(TEXT_BOX);
    text.Add<Text>("", TEXT_SIZE);
    // It pops up where the screwdriver struck, and stays there while it counts and fades.
    text.SetLocalScale(0.4f).Add<TweenAnimation>([](Component& owner) {
        return owner.Animate().Scale(1).Over(TEXT_POP_SECONDS).Eased(Ease::OutBack);
    });

    // As a child of the text it shares the pop. It is 180 + 30 = 210 wide and 68 high, and a
    // corner radius of 34, half the height, makes its ends round.
    Object& background = text.AddChild("Background");
    background.Add<Rect>(TEXT_BOX + BACKGROUND_MARGIN);
    background.Add<Canvas>(TEXT_BACKGROUND_ORDER);
    background.Add<Image>(Sprite::RoundedBox(TEXT_BOX.y / 2), Palette::GOOD);
}

// The glow has no speed and stays in the middle, while 26 coloured pieces fly out of it and are
// slowed by drag.
std::vector<Burst> StageChangeBursts() {
    return {{.sprite = Sprite::Glow(),
             .colors = {Color::Hex(0xFFF3B0)},
             .count = 1,
             .life = {0.4f},
             .speed = {0},
             .size = {2.5f},
             .endSize = 2.4f,
             .additive = true},
            {.sprite = {},
             .colors = {Palette::MONEY, Palette::GOOD, Palette::VIDEO, Palette::BAD, Color::WHITE},
             .count = 26,
             .life = {0.6f, 1},
             .speed = {5, 9},
             .size = {0.18f, 0.3f},
             .spread = 110,
             .gravity = 7,
             .drag = 2.5f,
             .endSize = 0.5f,
             .spin = 540,
             .fades = false}};
}
