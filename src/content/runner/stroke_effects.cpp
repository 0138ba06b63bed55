#include "content/runner/stroke_effects.h"

#include "content/kit/parts.h"
#include "content/palette.h"
#include "content/track/screws.h"
#include "engine/tween/tween_animation.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect.h"

namespace {

constexpr float DUST_SECONDS = 0.6f;

// Beneath the screens. The background is the text's child, so it needs an order of its own to lie behind it.
constexpr int TEXT_ORDER = -1, TEXT_BACKGROUND_ORDER = -2;
constexpr Vec2 TEXT_BOX{215, 84}, BACKGROUND_MARGIN{30, 0};
constexpr float TEXT_SIZE = 60, TEXT_RISE = 170, TEXT_RISE_SECONDS = 0.8f;

std::vector<Burst> DustBursts() {
    return {{.colors = {Color::Hex(0xFFF4DC), Color::Hex(0xFFE2AE)},
             .count = 3,
             .life = {0.3f, 0.45f},
             .speed = {1.5f, 2.6f},
             .size = {0.3f, 0.45f},
             .spread = 80,
             .radius = 0.15f,
             .drag = 3,
             .endSize = 0.6f},
            {.sprite = {},
             .colors = {Palette::MONEY, Palette::ORANGE, Color::WHITE},
             .count = 4,
             .life = {0.35f, DUST_SECONDS},
             .speed = {4, 6.5f},
             .size = {0.12f, 0.18f},
             .spread = 42,
             .gravity = 16,
             .endSize = 0.4f,
             .spin = 600,
             .fades = false}};
}

} // namespace

void BuildScrewDust(Object& dust) {
    dust.name = "Dust";
    dust.AddChild("Particles", UP * (0.15f - SCREW_ORIGIN_HEIGHT)).Add<ParticleSystem>(DustBursts()).oneShot =
        true;
    dust.Add<TweenAnimation>(
        [&dust](Component& owner) { return owner.After(DUST_SECONDS, [&dust] { dust.Destroy(); }); });
}

void BuildExperienceText(Object& root) {
    root.name = "Experience Text";
    root.Add<Canvas>(TEXT_ORDER);
    Object& riser = root.AddChild("Riser");
    riser.Add<TweenAnimation>([](Component& owner) {
        return owner.Animate().MoveLocalY(TEXT_RISE).Over(TEXT_RISE_SECONDS).Eased(Ease::OutQuint);
    });

    Object& text = riser.AddChild("Text");
    text.Add<Rect>(TEXT_BOX);
    text.Add<Text>("", TEXT_SIZE);

    Object& background = text.AddChild("Background");
    background.Add<Rect>(TEXT_BOX + BACKGROUND_MARGIN);
    background.Add<Canvas>(TEXT_BACKGROUND_ORDER);
    background.Add<Image>(Sprite::RoundedBox(TEXT_BOX.y / 2), Palette::GOOD);
}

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
