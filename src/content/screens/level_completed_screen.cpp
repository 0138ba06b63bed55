/*
 * Builds the level-completed screen as a tree of widgets and hands the parts that change later to
 * a LevelCompletedPanel. Each helper adds one group under the safe area and either fills the
 * panel's fields itself or returns the object for the panel to hold. The top bar has to be built
 * before the coin burst gets its attractor, because that is the coin icon on the money counter.
 * Texts left empty here wait for their values.
 */
#include "content/screens/level_completed_screen.h"

#include "content/scenes/game_scene.h"
#include "content/screens/celebration.h"
#include "content/screens/multiplier_dial.h"
#include "content/screens/ui_kit.h"
#include "engine/widgets/screen_burst.h"
#include "ui/counters/collectable_counter_controller.h"
#include "ui/counters/skip_ads_counter_controller.h"
#include "ui/level_completed/fill_area_controller.h"
#include "ui/level_completed/level_completed_panel.h"

using namespace Ui;

namespace {

// Shared by the claim button and the coin burst, so that the coins spring from the button.
constexpr Spot CLAIM_SPOT{{0, -530}};

void AddTopBar(LevelCompletedPanel& panel, Object& area) {
    panel.settingsButton = AddSettingsButton(area);
    panel.levelText = AddLevelCaption(area);
    // The caption's parent is the pill behind it, so hiding this object hides both.
    panel.level = panel.levelText->GetObject().Parent();
    panel.cc = AddMoneyCounter(area);
    panel.ss = AddTokenCounter(area);
}

// It fills large in the middle of the screen and then moves up. It hangs below its origin, so that it
// comes to rest between the title and the dial.
Object& AddGloveMeter(Object& area) {
    constexpr Spot GLOVE_SPOT{{0, -65}};
    constexpr Vec2 GLOVE_SIZE{330};
    // Starts at 1.8 times its size, so the 330-wide glove first shows 594 wide.
    Object& object = AddBox(area, "Glove Meter", {}, {{0, 260}}).SetLocalScale(1.8f);
    auto& meter = object.Add<FillAreaController>();
    AddRays(object, 580, GLOVE_SPOT, Palette::MONEY.Lighter(0.15f));
    meter.outlineImageObject = AddImage(object, "Outline", {}, GLOVE_SIZE, GLOVE_SPOT);
    meter.innerImageObject = AddImage(object, "Glove", {}, GLOVE_SIZE, GLOVE_SPOT);
    // Lies over the outline; raising its fill amount uncovers the glove from the bottom.
    meter.innerImageObject->fill = Image::Fill::Upwards;

    Object& plate = AddPill(object, "Progress", {440, 76}, {{0, -280}});
    plate.Get<Image>()->color = CARD;
    AddText(plate, "NEW GLOVE", 40, {{-72, 0}});
    meter.percentageText = AddText(plate, "", 56, {{130, 0}}, 130);
    meter.percentageText->color = Palette::MONEY;
    return object;
}

Object& AddTrophy(Object& area) {
    Object& trophy = AddBox(area, "Trophy", {}, {{0, 270}});
    AddRays(trophy, 660);
    AddIcon(trophy, "trophy", 420);
    PopIn(trophy, 0.1f);
    // Stays hidden until whoever uses panel.trophy activates it.
    trophy.SetActive(false);
    return trophy;
}

void AddClaimButton(LevelCompletedPanel& panel, Object& parent) {
    panel.claimButton = AddButton(parent, "Claim Button", "", VIDEO, CLAIM_SPOT, {700, 200}, "video");
    Object& button = panel.claimButton->GetObject();
    Pulse(button, 1.04f);
    // AddIcon names its object after the icon, which is why "video" finds it.
    panel.rewardedButton = button.Find("video")->Get<Image>();
    AddText(button, "CLAIM", 44, {{20, 56}});
    panel.moneyIcon = AddIcon(button, "coin", 110, {{-105, 8}, Anchor::RIGHT});
    panel.rewardText = CaptionOf(*panel.claimButton);
    // Moves the caption from where AddButton put it into the gap between the icons: 320 wide about
    // 20, it runs from -140 to 180, while the video icon ends at -185 and the coin begins at 190.
    panel.rewardText->GetObject().SetLocalPosition({20, -14, 0}).Get<Rect>()->SetSize({320, 90});
    panel.rewardText->size = 92;
}

// One parent for the dial and both buttons, so that they pop in and can be hidden together. The
// claim button pulses on its own object, so its scale does not fight the group's.
Object& AddClaimGroup(LevelCompletedPanel& panel, Object& area) {
    Object& group = AddBox(area, "Claim", {});
    PopIn(group);
    AddMultiplierDial(panel, group, {{0, -20}});
    AddClaimButton(panel, group);
    panel.skipAdsButton = AddTokenButton(group, {{0, -720}});
    panel.skipAdsButtonText = CaptionOf(*panel.skipAdsButton);
    return group;
}

} // namespace

void AddLevelCompletedScreen(GameScene& scene) {
    auto& panel = scene.AddPanel<LevelCompletedPanel>("Level Completed Screen");
    panel.GetObject().Add<Image>().takesPresses = true;
    AddCelebration(panel.GetObject());
    Object& area = AddSafeArea(panel.GetObject());

    panel.gloveFillArea = AddGloveMeter(area);
    panel.trophy = AddTrophy(area);
    // AddRibbon gives the title's text; its parent is the ribbon, which carries the title along as
    // it pops in.
    panel.levelCompletedText = AddRibbon(area, "COMPLETED!", {{0, 630}}, Palette::GOOD).GetObject().Parent();
    PopIn(*panel.levelCompletedText);
    panel.claim3XObjects = AddClaimGroup(panel, area);
    panel.noThanksButton = AddNoThanksButton(area, {{0, -865}});
    // The claim's captions take this colour too, and must stay readable on their greyed buttons.
    panel.noThanksButton->disabledColor = Palette::STEEL;
    panel.noThanksText = CaptionOf(*panel.noThanksButton);
    AddTopBar(panel, area);

    panel.moneyExplosion = AddCoinBurst(area, CLAIM_SPOT);
    panel.moneyExplosion->attractor = panel.cc->target;
}
