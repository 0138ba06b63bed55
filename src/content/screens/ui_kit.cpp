/*
 * Holds the building blocks the screens are made from. AddBox places a rectangle by an anchor and
 * an offset, and texts, images, cards, pills, buttons and dialogs are layered on top of it, each
 * returning the part a caller is likely to change. Motion is added as components: PopIn, Pulse and
 * Spin make tweens, while the Animator poses compute their state from the clock or from another
 * widget. Two conventions tie the pieces together: a captioned button's text is its first child,
 * and an icon's object bears the icon's name.
 */
#include "content/screens/ui_kit.h"

#include "content/screens/ui_sprites.h"
#include "content/sound_cues.h"
#include "core/game_controller.h"
#include "engine/render/animator.h"
#include "engine/scene/game_time.h"
#include "engine/tween/tween_animation.h"
#include "engine/widgets/screen_burst.h"
#include "ui/counters/collectable_counter_controller.h"
#include "ui/counters/skip_ads_counter_controller.h"
#include "ui/safe_area_fitter.h"

namespace Ui {

namespace {

constexpr Color GREYED = Color::Hex(0x9AA1B5);
constexpr Color PILL = Color::Hex(0x262D5C);
constexpr Color DIM = Color::Hex(0x090D3A, 0.76f);
// From the middle of a slab to the middle of its face, above the lip.
constexpr float FACE_RISE = 8;
// Kept free at the right end of a button, and at the left end when it has no icon.
constexpr float BUTTON_PADDING = 30;
constexpr float HAND_SIZE = 210;
// Where the finger's tip lies in the hand pictures, as shares from the lower left corner. Both
// pictures have to agree on it, or the tip would jump as they alternate.
constexpr Vec2 FINGERTIP{0.29f, 0.88f};

Button& AddBareButton(Object& parent, std::string name, Color color, Spot spot, Vec2 size) {
    // The slab is white so that the button's own colours show unmixed.
    auto& button = AddCard(parent, std::move(name), size, spot, Color::WHITE).Add<Button>();
    button.normalColor = color;
    button.disabledColor = GREYED;
    return button;
}

void AddGloss(Object& button) {
    AddImage(button, "Gloss", Sprite::RoundedBox(6), {30, 12}, {{42, -24}, Anchor::TOP_LEFT},
             Color::WHITE.WithAlpha(0.6f))
        .GetObject()
        .SetLocalEuler({0, 0, 18});
}

// A counter is a button, so that a press on it goes no further, but one that does nothing.
Object& AddCounterPill(Object& parent, std::string name, Vec2 size, float y) {
    constexpr float MARGIN = 28;
    // The spot is the pill's centre, so half the width is added to the margin: a 250-wide pill is
    // centred 153 from the right edge and ends 28 from it.
    Object& pill = AddPill(parent, std::move(name), size, {{-MARGIN - size.x / 2, y}, Anchor::TOP_RIGHT});
    auto& button = pill.Add<Button>();
    button.interactable = false;
    // White leaves the pill's colour as it is; the usual disabled tint would grey the counter.
    button.disabledColor = Color::WHITE;
    return pill;
}

Tween Bump(Component& animation) {
    // Jumps to the large size at once and eases back, so a new bump during an old one simply
    // starts over.
    animation.GetObject().SetLocalScale(1.3f);
    return animation.Animate().Scale(1).Over(0.25f).InRealTime();
}

void TapOverAndOver(const Animator& animator) {
    constexpr double PERIOD = 0.9, DOWN_SECONDS = 0.3;
    // The hand is down for the first 0.3 of each 0.9 seconds. Real time keeps it tapping while the
    // game is stopped.
    const bool isDown = std::fmod(Time::RealNow(), PERIOD) < DOWN_SECONDS;
    animator.GetObject().Get<Image>()->sprite = isDown ? PressingHand() : OpenHand();
    animator.GetObject().SetLocalScale(isDown ? 0.9f : 1);
}

void FadeWithText(const Animator& animator) {
    const Object& plate = animator.GetObject();
    // The text leads and the plate follows at three times its alpha: with the text at a third or
    // more, the plate is solid, and below that both fade out together.
    plate.Get<Image>()->color.a = std::min(plate.GetInChildren<Text>()->color.a * 3, 1.f);
}

} // namespace

void SetUpInlineSprites() {
    // Has to run before a text that uses INLINE_COIN is shown.
    Text::inlineSprites[INLINE_COIN] = Sprite::Icon("coin");
}

Object& AddBox(Object& parent, std::string name, Vec2 size, Spot spot) {
    Object& box = parent.AddChild(std::move(name), {spot.offset, 0});
    // Giving both anchors the same point fixes the size, so the box keeps its dimensions on any
    // screen and moves with the anchor.
    box.Add<Rect>().SetAnchors(spot.anchor, spot.anchor).SetSize(size);
    return box;
}

Object& AddGroup(Object& parent, std::string name) {
    Object& group = parent.AddChild(std::move(name));
    // Unlike a box, a group takes its size from the parent and follows it.
    group.Add<Rect>().Stretch();
    return group;
}

Object& AddSafeArea(Object& parent) {
    Object& area = AddGroup(parent, "Safe Area");
    area.Add<SafeAreaFitter>();
    return area;
}

Text& AddText(Object& parent, std::string text, float size, Spot spot, float maxWidth) {
    return AddBox(parent, "Text", {maxWidth, size}, spot).Add<Text>(std::move(text), size);
}

Image& AddImage(Object& parent, std::string name, Sprite sprite, Vec2 size, Spot spot, Color color) {
    return AddBox(parent, std::move(name), size, spot).Add<Image>(std::move(sprite), color);
}

Image& AddIcon(Object& parent, const std::string& icon, float size, Spot spot) {
    // The icon's name becomes the object's name, and screens look icons up by it, so renaming an
    // icon also affects those Find calls.
    return AddImage(parent, icon, Sprite::Icon(icon), Vec2{size}, spot);
}

Object& AddLogo(Object& parent, float width, Spot spot) {
    constexpr Vec2 PROPORTIONS{1, 0.31f};
    // The height follows from the width: a logo 1000 wide is 310 tall.
    Object& logo = AddImage(parent, "Logo", Sprite::Icon("logo"), PROPORTIONS * width, spot).GetObject();
    return logo.SetLocalEuler({0, 0, 4});
}

Object& AddCard(Object& parent, std::string name, Vec2 size, Spot spot, Color color) {
    return AddImage(parent, std::move(name), SlabSprite(), size, spot, color).GetObject();
}

Object& AddPill(Object& parent, std::string name, Vec2 size, Spot spot) {
    constexpr float MAX_RADIUS = 48;
    // Low pills get fully round ends, while tall ones stop at 48: a height of 88 gives a radius of
    // 44, and 170 gives 48 instead of 85.
    const Sprite shape = Sprite::RoundedBox(std::min(size.y / 2, MAX_RADIUS));
    return AddImage(parent, std::move(name), shape, size, spot, PILL).GetObject();
}

// Both plate and text begin transparent. A caller shows the notice by animating the alpha of the
// returned text, and FadeWithText brings the plate along.
Text& AddNotice(Object& parent, std::string text, Spot spot, Color color) {
    Object& plate = AddCard(parent, "Notice", {900, 124}, spot, color.WithAlpha(0));
    plate.Add<Animator>().pose = FadeWithText;
    Text& notice = AddText(plate, std::move(text), 56, {{0, FACE_RISE}}, 820);
    notice.color.a = 0;
    return notice;
}

Text& AddRibbon(Object& parent, std::string title, Spot spot, Color color) {
    Object& ribbon = AddImage(parent, "Ribbon", Sprite::Icon("ribbon"), {860, 215}, spot, color).GetObject();
    // Returns the title; callers that want the ribbon itself take the parent of this text's
    // object.
    return AddText(ribbon, std::move(title), 88, {{0, 22}}, 580);
}

Image& AddDimmer(Object& parent) {
    auto& dimmer = AddGroup(parent, "Dimmer").Add<Image>(Sprite{}, DIM);
    // Keeps presses beside the card from reaching what lies beneath.
    dimmer.takesPresses = true;
    return dimmer;
}

Object& AddDialog(Object& screen, std::string title, Vec2 size, Color ribbonColor, Spot spot) {
    // Goes in before the card and beside it, so it lies behind and does not scale as the card pops
    // in. The ribbon and the caller's widgets are children of the card and do move with it.
    AddDimmer(screen);
    Object& card = AddCard(screen, "Card", size, spot);
    PopIn(card);
    AddIcon(card, "screw_head", 46, {{52, 68}, Anchor::BOTTOM_LEFT});
    AddIcon(card, "screw_head", 46, {{-52, 68}, Anchor::BOTTOM_RIGHT});
    AddRibbon(card, std::move(title), {{0, -10}, Anchor::TOP}, ribbonColor);
    return card;
}

Image& AddProgressBar(Object& parent, std::string name, Vec2 size, Spot spot, Color color) {
    // The border takes 24% of the height, but at least 10 units, from both dimensions: a bar of
    // 800 by 76 has an inside of about 782 by 58.
    const Vec2 inner = size - std::max(size.y * 0.24f, 10.f);
    Object& bar = AddImage(parent, std::move(name), Sprite::RoundedBox(size.y / 2), size, spot, Palette::INK)
                      .GetObject();
    AddImage(bar, "Groove", Sprite::RoundedBox(inner.y / 2), inner, {}, CARD);
    Image& fill = AddImage(bar, "Fill", BarSprite(inner.y), inner, {}, color);
    // Starts empty; the returned fill's amount is the progress, from 0 to 1.
    fill.fillAmount = 0;
    return fill;
}

Button& AddButton(Object& parent, std::string name, std::string caption, Color color, Spot spot, Vec2 size,
                  const std::string& icon) {
    Button& button = AddBareButton(parent, std::move(name), color, spot, size);
    Object& object = button.GetObject();
    const float iconSize = size.y * 0.58f, iconEnd = size.x * 0.07f + iconSize;
    // Where the caption's room begins. For a 640 by 190 button the icon is 110 wide and ends at
    // 155, so the caption starts at 170 and has 440 units left.
    const float left = icon.empty() ? BUTTON_PADDING : iconEnd + size.y * 0.08f;
    // The text has to be the first child, because CaptionOf looks for it there. Its centre moves
    // right by half of what the icon takes, and without an icon it stays in the middle.
    AddText(object, std::move(caption), size.y * 0.4f, {{(left - BUTTON_PADDING) / 2, FACE_RISE}},
            size.x - left - BUTTON_PADDING);
    AddGloss(object);
    if (!icon.empty()) AddIcon(object, icon, iconSize, {{iconEnd - iconSize / 2, FACE_RISE}, Anchor::LEFT});
    return button;
}

// Has no caption: its first child is the icon, so CaptionOf must not be used on it.
Button& AddIconButton(Object& parent, std::string name, const std::string& icon, Spot spot, Color color) {
    Button& button = AddBareButton(parent, std::move(name), color, spot, Vec2{ICON_BUTTON_SIZE});
    AddIcon(button.GetObject(), icon, 84, {{0, FACE_RISE}});
    return button;
}

Button& AddTokenButton(Object& parent, Spot spot, Vec2 size) {
    Button& button = AddBareButton(parent, "Token Button", TOKEN, spot, size);
    Object& object = button.GetObject();
    // Half of the count's 80-unit width, plus a share of the button's, so the word and the token
    // stay clear of the number and move apart on wider buttons.
    const float spread = 40 + size.x * 0.17f;
    // The count is added before the word "USE", which makes it the caption that callers fill in.
    AddText(object, "", 62, {{0, FACE_RISE}}, 80);
    AddText(object, "USE", 48, {{-spread, FACE_RISE}});
    AddIcon(object, "token", 100, {{spread, FACE_RISE}});
    AddGloss(object);
    return button;
}

Button& AddNoThanksButton(Object& parent, Spot spot) {
    // The clear image shows nothing but gives the button its area for presses.
    Object& object = AddImage(parent, "No Thanks Button", {}, {480, 130}, spot, Color::CLEAR).GetObject();
    AddText(object, "NO THANKS", 54);
    AddImage(object, "Underline", Sprite::RoundedBox(3), {300, 6}, {{0, -38}}, Color::WHITE.WithAlpha(0.45f));
    PopIn(object);
    return object.Add<Button>();
}

Text& CaptionOf(const Button& button) {
    // Works for buttons whose first child carries a Text. Widgets may be added after the caption,
    // but not before it.
    return *button.GetObject().Child(0).Get<Text>();
}

Text& AddLevelCaption(Object& parent) {
    return AddText(AddPill(parent, "Level", {320, 88}, {{0, -74}, Anchor::TOP}), "", 60, {}, 270);
}

CollectableCounterController& AddMoneyCounter(Object& parent) {
    Object& pill = AddCounterPill(parent, "Money Counter", {250, 80}, -74);
    auto& counter = pill.Add<CollectableCounterController>();
    counter.amountText = AddText(pill, "0", 54, {{26, 0}}, 160);
    // The coin is also the target that flying coins can head for, and the part that bumps when the
    // amount changes.
    counter.target = AddIcon(pill, "coin", 100, {{16, 0}, Anchor::LEFT}).GetObject();
    auto& bump = counter.target->Add<TweenAnimation>(Bump, false);
    // The handler keeps a reference to the tween and is registered under its address, so the
    // subscription must not outlive it.
    GameController::OnCollectableChanged.Subscribe(&bump, [&bump](float, float) { bump.Play(); });
    return counter;
}

SkipAdsCounterController& AddTokenCounter(Object& parent) {
    Object& pill = AddCounterPill(parent, "Token Counter", {170, 68}, -170);
    auto& counter = pill.Add<SkipAdsCounterController>();
    counter.amountText = AddText(pill, "0", 46, {{22, 0}}, 96);
    // Takes nearly the same place as the amount, so one of the two has to be hidden while the
    // other shows.
    counter.infiniteSymbol = AddIcon(pill, "infinity", 84, {{24, 0}}).GetObject();
    counter.infiniteSymbol->SetActive(false);
    AddIcon(pill, "token", 90, {{10, 0}, Anchor::LEFT});
    return counter;
}

Button& AddSettingsButton(Object& parent) {
    return AddIconButton(parent, "Settings Button", "gear", TOP_BUTTON_SPOT);
}

Sprite OpenHand() {
    return Sprite::Icon("hand_open");
}

Sprite PressingHand() {
    return Sprite::Icon("hand_pressing");
}

Image& AddHand(Object& parent, Spot spot) {
    Image& hand = AddImage(parent, "Hand", OpenHand(), Vec2{HAND_SIZE}, spot);
    // With the pivot at the fingertip, the spot says where the finger points, and the shrinking of
    // a tap does not move it from there.
    hand.GetObject().Get<Rect>()->SetPivot(FINGERTIP);
    return hand;
}

Image& AddTappingHand(Object& parent, Spot spot) {
    Image& hand = AddHand(parent, spot);
    hand.GetObject().Add<Animator>().pose = TapOverAndOver;
    return hand;
}

ScreenBurst& AddCoinBurst(Object& parent, Spot spot) {
    const Burst coins{.sprite = Sprite::Icon("coin"),
                      .count = 22,
                      .life = {0.8f, 1.15f},
                      .speed = {500, 1400},
                      .size = {70, 100},
                      .radius = 40,
                      .gravity = 500,
                      .drag = 3.5f,
                      .endSize = 0.7f,
                      .spin = 240,
                      .fades = false};
    Object& object = AddBox(parent, "Coin Burst", {}, spot);
    // Inactive from the start; whoever holds the burst has to activate its object. The sound cue
    // is on the same object, so the two are switched together.
    object.SetActive(false);
    object.Add<SoundCue>("CoinShower");
    return object.Add<ScreenBurst>(std::vector{coins});
}

Image& AddRays(Object& parent, float size, Spot spot, Color color) {
    Image& rays = AddImage(parent, "Rays", RaysSprite(), Vec2{size}, spot, color);
    Spin(rays.GetObject(), 14);
    return rays;
}

void PopIn(Object& object, float delay) {
    object.Add<TweenAnimation>([delay](Component& animation) {
        // What comes at once can be pressed at once, so it does not start from nothing.
        animation.GetObject().SetLocalScale(delay > 0 ? 0 : 0.7f);
        // OutBack goes a little beyond full size before settling. The scale ends at 1, so objects
        // that need another scale, or that also pulse, should have a parent popped in instead.
        return animation.Animate().Scale(1).Over(0.28f).Delayed(delay).Eased(Ease::OutBack).InRealTime();
    });
}

// Swells to the given scale and back in 1.1 seconds, without end. It takes over the object's
// scale, starting from 1, so it needs an object that nothing else scales.
void Pulse(Object& object, float scale) {
    object.Add<TweenAnimation>([scale](Component& animation) {
        animation.GetObject().SetLocalScale(1);
        const Tween swell = animation.Animate().Scale(scale).Over(0.55f).Eased(Ease::InOutSine);
        return swell.Looped(Tween::FOREVER, Loop::Yoyo).InRealTime();
    });
}

void Spin(Object& object, float secondsPerTurn) {
    object.Add<TweenAnimation>([secondsPerTurn](Component& animation) {
        const Tween turn = animation.Animate().RotateBy({0, 0, -360}).Over(secondsPerTurn);
        // Even speed and a restart after a full turn hide the seam; another easing would make the
        // rotation falter once a turn.
        return turn.Eased(Ease::Linear).Looped(Tween::FOREVER, Loop::Restart).InRealTime();
    });
}

} // namespace Ui
