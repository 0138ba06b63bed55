/*
 * Paints the title picture shown while the game loads, from back to front: sky, rays, clouds,
 * logo, screws, deck and bar. Looping tweens move the clouds and screws without further calls. The
 * caller gets the bar's fill and reports progress by raising its fillAmount, which the rolling
 * screw head reads back to place itself.
 */
#include "content/screens/loading_screen.h"

#include "content/screens/ui_kit.h"
#include "engine/render/animator.h"
#include "engine/tween/tween_animation.h"
#include "engine/widgets/canvas.h"

using namespace Ui;

namespace {

constexpr Color SKY_TOP = Color::Hex(0x2D9CFF), SKY_BOTTOM = Color::Hex(0xDFF3FF);
constexpr float DECK_HEIGHT = 520;
constexpr Vec2 BAR_SIZE{800, 76};

// A point's y runs from 0 at the bottom to 1 at the top, so the pale colour lies at the horizon.
Color PaintSky(Vec2 point) {
    return SKY_BOTTOM.Mixed(SKY_TOP, point.y);
}

void AddCloud(Object& sky, Vec2 anchor, float width) {
    constexpr float DRIFT = 70;
    Object& cloud =
        AddImage(sky, "Cloud", Sprite::Icon("cloud"), {width, width / 2}, {{}, anchor}).GetObject();
    cloud.Add<TweenAnimation>([width](Component& animation) {
        // A cloud swings 70 units to the right and back; a wide one takes longer, 380 / 70 = 5.4
        // seconds each way against 3.1 for one 220 wide.
        const Tween drift = animation.Animate().MoveLocalX(DRIFT).Over(width / DRIFT).Eased(Ease::InOutSine);
        return drift.Looped(Tween::FOREVER, Loop::Yoyo);
    });
}

// Screws that work their way out of the deck and sink back, in a wave.
void AddRisingScrews(Object& screen) {
    constexpr int COUNT = 5;
    constexpr float PITCH = 205, RISE = 130;
    for (int i = 0; i < COUNT; ++i) {
        // COUNT / 2 is a whole 2, so the five stand at -410, -205, 0, 205 and 410. Their centres
        // start 30 below the deck's top edge.
        const Spot spot{{(i - COUNT / 2) * PITCH, DECK_HEIGHT - 30}, Anchor::BOTTOM};
        // The spot is captured by value, because the tween is made from a lambda that can outlive
        // this pass of the loop.
        AddIcon(screen, "screw", 300, spot).GetObject().Add<TweenAnimation>([i, spot](Component& animation) {
            const Tween rise =
                animation.Animate().MoveLocalY(spot.offset.y + RISE).Over(0.6f).Delayed(i * 0.2f);
            return rise.Eased(Ease::InOutSine).Looped(Tween::FOREVER, Loop::Yoyo);
        });
    }
}

// Takes the height of the plank's top edge above the bottom of the screen. The box is placed by
// its centre, hence half the height: the 520-high deck is centred at 260. The anchors then stretch
// it across the screen.
void AddPlank(Object& screen, float top, float height, Color color) {
    Object& plank = AddBox(screen, "Plank", {0, height}, {{0, top - height / 2}});
    plank.Get<Rect>()->SetAnchors(Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT);
    plank.Add<Image>(Sprite{}, color);
}

void AddDeck(Object& screen) {
    constexpr float SEAM = 8, EDGE = 70;
    AddPlank(screen, DECK_HEIGHT, DECK_HEIGHT, Palette::WOOD);
    // The strips are laid over the deck: a lit edge from 520 down to 450, a dark seam under it,
    // and an ink line on the top 8 units.
    AddPlank(screen, DECK_HEIGHT, EDGE, Palette::WOOD.Lighter(0.3f));
    AddPlank(screen, DECK_HEIGHT - EDGE, SEAM, Palette::WOOD.Darker(0.2f));
    AddPlank(screen, DECK_HEIGHT, SEAM, Palette::INK);
}

// A screw head rolls along at the front of the fill.
void RollWithFill(const Animator& animator) {
    constexpr float TURNS = 3;
    Object& head = animator.GetObject();
    const float fill = head.Parent()->Get<Image>()->fillAmount;
    // The head is anchored to the fill's left end, so x is the filled length. At half full it
    // stands in the middle of the bar and has turned 540 degrees.
    head.SetLocalPosition({fill * head.Parent()->Get<Rect>()->Size().x, 0, 0});
    head.SetLocalEuler({0, 0, -360 * TURNS * fill});
}

} // namespace

Image& AddLoadingScreen(Object& root) {
    Object& screen = root.AddChild("Loading Screen");
    screen.Add<Canvas>();
    // Two pixels across are enough, since the colour changes with height alone.
    AddGroup(screen, "Sky").Add<Image>(Sprite::Painted("title sky", 2, 64, PaintSky));
    constexpr Spot TITLE_SPOT{{}, {0.5f, 0.64f}};
    AddRays(screen, 1300, TITLE_SPOT, Color::WHITE.WithAlpha(0.7f));
    AddCloud(screen, {0.16f, 0.86f}, 380);
    AddCloud(screen, {0.8f, 0.79f}, 270);
    AddCloud(screen, {0.82f, 0.46f}, 340);
    AddCloud(screen, {0.08f, 0.43f}, 220);
    PopIn(AddLogo(screen, 1000, TITLE_SPOT));
    AddText(screen, "UNSCREW. MERGE. SHOOT.", 56, {{0, -230}, TITLE_SPOT.anchor});
    // Must come before the deck, which hides the lower part of the screws.
    AddRisingScrews(screen);
    AddDeck(screen);

    AddText(screen, "LOADING...", 56, {{0, 170}, Anchor::BOTTOM});
    Image& fill = AddProgressBar(screen, "Bar", BAR_SIZE, {{0, 290}, Anchor::BOTTOM});
    AddIcon(fill.GetObject(), "screw_head", 120, {{}, Anchor::LEFT}).GetObject().Add<Animator>().pose =
        RollWithFill;
    return fill;
}
