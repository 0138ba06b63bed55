#pragma once

#include "content/palette.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"

class CollectableCounterController;
class ScreenBurst;
class SkipAdsCounterController;

// What every screen is put together from. Each call adds a child to `parent`, which must have a rect.
namespace Ui {

// Where a widget's middle goes: `offset` from a point of its parent's rect.
struct Spot {
    Vec2 offset{};
    Vec2 anchor = Anchor::CENTER;
};

// The colours of buttons: the obvious one, paying by video or by tokens, and all the rest.
inline constexpr Color MAIN = Palette::GOOD, VIDEO = Palette::VIDEO, TOKEN = Palette::TOKEN,
                       PLAIN = Color::Hex(0x7C8CF0);
inline constexpr Color CARD = Color::Hex(0x4551B0);

inline constexpr Vec2 BUTTON_SIZE{560, 170};
inline constexpr float ICON_BUTTON_SIZE = 130;

// The top bar, within the safe area: a button on the left, the level in the middle, the counters on the
// right.
inline constexpr float TOP_BAR_HEIGHT = 220;
inline constexpr Spot TOP_BUTTON_SPOT{{92, -92}, Anchor::TOP_LEFT};

// The index of the coin among the sprites that a text can hold.
inline constexpr int INLINE_COIN = 4;
void SetUpInlineSprites();

// Rects that show nothing: of a size, filling the parent, and filling it clear of notches.
Object& AddBox(Object& parent, std::string name, Vec2 size, Spot spot = {});
Object& AddGroup(Object& parent, std::string name);
Object& AddSafeArea(Object& parent);

// A text that is wider than `maxWidth` shrinks to fit.
Text& AddText(Object& parent, std::string text, float size, Spot spot = {}, float maxWidth = 0);
Image& AddImage(Object& parent, std::string name, Sprite sprite, Vec2 size, Spot spot = {},
                Color color = Color::WHITE);
// A square picture from assets/icons.
Image& AddIcon(Object& parent, const std::string& icon, float size, Spot spot = {});

// The name of the game, `width` across.
Object& AddLogo(Object& parent, float width, Spot spot);

// A raised, outlined slab with a darker lower lip, at least 110 each way.
Object& AddCard(Object& parent, std::string name, Vec2 size, Spot spot = {}, Color color = CARD);
// A flat dark plate with round ends, to put figures on.
Object& AddPill(Object& parent, std::string name, Vec2 size, Spot spot = {});
// A line of text on a plate that fades in and out with it. It starts unseen.
Text& AddNotice(Object& parent, std::string text, Spot spot, Color color);
// A title on a ribbon, 860 by 215.
Text& AddRibbon(Object& parent, std::string title, Spot spot = {}, Color color = Palette::ORANGE);
// Darkens all that lies beneath, and takes every press. A screen has one at most: it is slow to draw.
Image& AddDimmer(Object& parent);
// A card over the dimmed game, screwed down at its lower corners, with its title on a ribbon.
Object& AddDialog(Object& screen, std::string title, Vec2 size, Color ribbonColor, Spot spot = {});
// Gives the fill, which starts empty; its parent is the bar.
Image& AddProgressBar(Object& parent, std::string name, Vec2 size, Spot spot = {},
                      Color color = Palette::GOOD);

// The caption is child 0 and the button's only text. With an icon, that stands on its left.
Button& AddButton(Object& parent, std::string name, std::string caption, Color color, Spot spot = {},
                  Vec2 size = BUTTON_SIZE, const std::string& icon = {});
Button& AddIconButton(Object& parent, std::string name, const std::string& icon, Spot spot,
                      Color color = PLAIN);
// Pays for an offer with tokens. Its caption is for the price.
Button& AddTokenButton(Object& parent, Spot spot, Vec2 size = {440, 140});
// Only an underlined caption, so that it does not compete with the offer above it.
Button& AddNoThanksButton(Object& parent, Spot spot);
Text& CaptionOf(const Button& button);

// These take their places in the top bar. The caption is child 0 of its holder.
Text& AddLevelCaption(Object& parent);
CollectableCounterController& AddMoneyCounter(Object& parent);
SkipAdsCounterController& AddTokenCounter(Object& parent);
Button& AddSettingsButton(Object& parent);

// The hand that shows what to do. Its object stands at the fingertip.
Sprite OpenHand();
Sprite PressingHand();
Image& AddHand(Object& parent, Spot spot = {});
// Such a hand, tapping over and over.
Image& AddTappingHand(Object& parent, Spot spot = {});

// A fountain of coins, hidden until it is needed. Given an attractor, they gather there.
ScreenBurst& AddCoinBurst(Object& parent, Spot spot = {});
// Slowly turning rays, to stand behind a prize.
Image& AddRays(Object& parent, float size, Spot spot = {}, Color color = Palette::MONEY);

// These play in real time whenever the object is shown. The first two own its scale, so an object takes
// only one of them.
void PopIn(Object& object, float delay = 0);
void Pulse(Object& object, float scale = 1.06f);
void Spin(Object& object, float secondsPerTurn);

} // namespace Ui
