/*
 * Builds the plinko screen's panel: an earnings popup, a safe area with two counters and two
 * bottom buttons, a coin burst, and the tutorials' banner and hand. The helpers write what they
 * make into the panel's fields, through which the panel reaches its widgets. Texts that change in
 * play start empty.
 */
#include "content/plinko/plinko_screen.h"

#include "content/scenes/game_scene.h"
#include "content/screens/ui_kit.h"
#include "engine/widgets/screen_burst.h"
#include "plinko/screen/bag_tutorials.h"
#include "plinko/screen/plinko_panel.h"
#include "ui/counters/collectable_counter_controller.h"
#include "ui/counters/skip_ads_counter_controller.h"

using namespace Ui;

namespace {

// The buttons stand 2 * 255 = 510 apart and are 470 wide, which leaves 40 between them.
constexpr Vec2 BOTTOM_BUTTON_SIZE{470, 200};
constexpr Vec2 BOTTOM_BUTTON_OFFSET{255, 190};

void AddEarnings(PlinkoPanel& panel) {
    Object& popup = AddGroup(panel.GetObject(), "Earnings");
    AddDimmer(popup);
    AddRays(popup, 1250, {{0, 40}}, Palette::MONEY.WithAlpha(0.6f));
    Object& card = AddCard(popup, "Card", {780, 640});
    PopIn(card);
    AddRibbon(card, "YOU EARNED", {{0, -10}, Anchor::TOP});
    panel.earnedMoneyText = AddText(AddPill(card, "Amount", {640, 220}, {{0, 60}}), "", 160, {}, 580);
    panel.earnedCollectablePanelContinueButton =
        AddButton(card, "Collect Button", "COLLECT", MAIN, {{0, 145}, Anchor::BOTTOM});
    panel.earnedCollectablePanel = popup;
}

// The left button's offset is the right one's with x negated, so the pair stays symmetrical when
// the offset is changed.
void AddBottomButtons(PlinkoPanel& panel, Object& area) {
    Button& buy = AddButton(area, "Add Bag Button", "ADD BAG", Palette::ORANGE,
                            {BOTTOM_BUTTON_OFFSET * Vec2{-1, 1}, Anchor::BOTTOM}, BOTTOM_BUTTON_SIZE, "bag");
    Text& caption = CaptionOf(buy);
    // Read before the caption is moved, because both lines of text are placed from it: the caption
    // 38 above this point and the price 28 below.
    const Vec2 middle{caption.GetObject().LocalPosition()};
    caption.size = 52;
    caption.GetObject().SetLocalPosition({middle + Vec2{0, 38}, 0});
    panel.addBagButtonPriceText = AddText(buy.GetObject(), "", 72, {middle - Vec2{0, 28}}, 270);
    panel.addNewBagButton = buy;
    panel.finalContinueButton = AddButton(area, "Continue Button", "CONTINUE", MAIN,
                                          {BOTTOM_BUTTON_OFFSET, Anchor::BOTTOM}, BOTTOM_BUTTON_SIZE);
    PopIn(buy.GetObject());
    PopIn(panel.finalContinueButton->GetObject());
}

// The pivot goes where the tutorials' offset puts the fingertip on its target.
Image& AddOffsetHand(Object& parent) {
    Image& hand = AddHand(parent);
    Rect& rect = *hand.GetObject().Get<Rect>();
    // A pivot is a fraction of the rect, counted from its bottom left corner. With a corner at
    // (-100, -100), a size of 200 by 200 and an offset of (50, -50), it would be (150, 50) / 200 =
    // (0.75, 0.25).
    rect.SetPivot((BagTutorials::HAND_OFFSET - rect.BottomLeft()) / rect.Size());
    return hand;
}

// Banner and hand both start inactive. The tutorials keep references to them so that they can be
// shown later.
BagTutorials& AddTutorials(PlinkoPanel& panel) {
    Object& screen = panel.GetObject();
    auto& tutorials = screen.Add<BagTutorials>();
    tutorials.panel = panel;
    Object& banner = AddCard(screen, "Tutorial Banner", {1000, 190}, {{0, 510}}, Palette::VIDEO);
    PopIn(banner);
    banner.SetActive(false);
    tutorials.tutorialText = AddText(banner, "", 96, {{0, 8}}, 920);
    tutorials.banner = banner;

    tutorials.tutorialHand = AddOffsetHand(screen);
    Object& hand = tutorials.tutorialHand->GetObject();
    // A child of the hand, so it moves with the hand and is hidden whenever the hand is.
    tutorials.pressingHand = AddGroup(hand, "Pressing").Add<Image>(PressingHand());
    hand.SetActive(false);
    return tutorials;
}

} // namespace

void AddPlinkoScreen(GameScene& scene) {
    auto& panel = scene.AddPanel<PlinkoPanel>("Plinko Screen");
    AddEarnings(panel);
    Object& area = AddSafeArea(panel.GetObject());
    panel.collectableCounter = AddMoneyCounter(area);
    panel.skipAdsCounter = AddTokenCounter(area);
    AddBottomButtons(panel, area);

    ScreenBurst& burst = AddCoinBurst(panel.GetObject(), {{0, 60}});
    burst.playsWhenEnabled = true;
    // The burst is drawn to the money counter's target, so the counter has to be made before this.
    burst.attractor = panel.collectableCounter->target;
    panel.moneyExplosionEffect = burst;
    panel.tutorials = AddTutorials(panel);
}
