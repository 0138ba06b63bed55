/*
 * Builds what the player sees around and during a level: the start screen, the in-level screen,
 * the recording cursor and the curtain that opens on a new scene. Most functions add a panel, hang
 * widgets from the shared kit in its safe area and store them in the panel's fields. Two others
 * are builders that the game controller receives as functions, to dress an object when it needs
 * one. AddOverlays belongs after the other screens, since its widgets have to lie on top.
 */
#include "content/screens/play_screens.h"

#include "content/scenes/game_scene.h"
#include "content/screens/ui_kit.h"
#include "content/screens/upgrade_screen.h"
#include "engine/tween/tween_animation.h"
#include "engine/widgets/canvas.h"
#include "ui/counters/collectable_counter_controller.h"
#include "ui/counters/skip_ads_counter_controller.h"
#include "ui/game_play_panel.h"
#include "ui/side_panels/recording_panel.h"
#include "ui/start_panel.h"

using namespace Ui;

namespace {

// The hand goes this far to either side, well within the 330-wide arrows.
constexpr float DRAG_HINT_REACH = 110;
constexpr float CURTAIN_SECONDS = 0.3f;

Tween DragSideways(Component& animation) {
    Object& hand = animation.GetObject();
    // Placing the hand at the left end first makes the sweep symmetrical: the yoyo then runs
    // between -110 and 110, at 0.9 seconds each way.
    hand.SetLocalPosition({-DRAG_HINT_REACH, hand.LocalPosition().y, 0});
    const Tween drag = animation.Animate().MoveLocalX(DRAG_HINT_REACH).Over(0.9f).Eased(Ease::InOutSine);
    return drag.Looped(Tween::FOREVER, Loop::Yoyo);
}

// Between the hands and the upgrades, where it hides nothing of the road ahead.
void AddStartHint(Object& parent) {
    constexpr Spot ARROWS_SPOT{{0, -26}};
    Object& hint = AddCard(parent, "Hint", {580, 160}, {{0, 520}, Anchor::BOTTOM});
    Pulse(AddText(hint, "TAP TO START", 60, {{0, 34}}).GetObject(), 1.05f);
    AddImage(hint, "Arrows", Sprite::Icon("drag_arrows"), {330, 66}, ARROWS_SPOT);
    // The hand is held by its fingertip, so the tip and not the middle of the picture runs along
    // the arrows, even at half size.
    Image& hand = AddHand(hint, ARROWS_SPOT);
    hand.GetObject().SetLocalScale(0.5f);
    hand.sprite = PressingHand();
    hand.GetObject().Add<TweenAnimation>(DragSideways);
}

Button& AddDoubleHandButton(Object& parent) {
    Button& button = AddButton(parent, "Double Hand Button", "DOUBLE\nHAND", VIDEO,
                               {{-130, 0}, Anchor::RIGHT}, {210, 260});
    // The caption is shrunk and lowered to make room for the icon above it.
    Text& label = CaptionOf(button);
    label.size = 38;
    label.GetObject().SetLocalPosition({0, -55, 0});
    AddIcon(button.GetObject(), "double_hand", 130, {{0, 52}});
    return button;
}

void AddStartScreen(GameScene& scene) {
    auto& panel = scene.AddPanel<StartPanel>("Start Screen");
    scene.panels._startingPanel = panel;
    // The whole screen starts the game when pressed. This area is added before the buttons, so
    // that they lie over it and take their own presses.
    Object& startArea = AddGroup(panel.GetObject(), "Start Area");
    // Invisible, but it gives the trigger a surface to be pressed on.
    startArea.Add<Image>(Sprite{}, Color::CLEAR);
    panel.startGameButton = startArea.Add<PointerTrigger>();

    Object& area = AddSafeArea(panel.GetObject());
    PopIn(AddLogo(area, 680, {{0, -372}, Anchor::TOP}));
    AddStartHint(area);
    panel.settingsButton = AddSettingsButton(area);
    panel.levelText = AddLevelCaption(area);
    panel.level = panel.levelText->GetObject().Parent();
    panel.collectableCounter = AddMoneyCounter(area);
    panel.skipAdsCounter = AddTokenCounter(area);
    panel.doubleHandButton = AddDoubleHandButton(area);
}

void AddDpsPanel(GamePlayPanel& panel, Object& parent) {
    Object& pill = AddPill(parent, "DPS Panel", {380, 88}, {{0, -180}, Anchor::TOP});
    // The pill and everything on it, the "NEW BEST!" line included, stay hidden until the panel's
    // user activates it.
    pill.SetActive(false);
    PopIn(pill);
    AddIcon(pill, "flame", 104, {{20, 6}, Anchor::LEFT});
    AddText(pill, "DPS", 40, {{-70, 0}}).color = Palette::ORANGE.Lighter(0.3f);
    panel.dpsPanel = pill;
    panel.currentDPSText = AddText(pill, "", 60, {{72, 0}}, 180);
    // A child of the pill, placed 80 below its centre and so outside its 88-unit height.
    panel.bestDPSText = AddText(pill, "NEW BEST!", 46, {{0, -80}});
    panel.bestDPSText->color = Palette::MONEY;
    // Pulses the text's own object, as the pill's scale belongs to PopIn.
    Pulse(panel.bestDPSText->GetObject(), 1.12f);
}

void AddInLevelScreen(GameScene& scene) {
    auto& panel = scene.AddPanel<GamePlayPanel>("In-Level Screen");
    Object& area = AddSafeArea(panel.GetObject());
    panel.pauseButton = AddIconButton(area, "Pause Button", "pause", TOP_BUTTON_SPOT);
    // Stands 146 below the pause button. The panel does not keep this button, so its press is
    // connected here.
    AddIconButton(area, "Retry Button", "retry", {TOP_BUTTON_SPOT.offset - Vec2{0, 146}, Anchor::TOP_LEFT})
        .onClick.Subscribe(&panel, &GamePlayPanel::RetryButtonClicked);
    panel.levelTextObject = AddLevelCaption(area).GetObject().Parent();
    panel.collectableCounter = AddMoneyCounter(area);
    panel.skipAdsCounter = AddTokenCounter(area);
    AddDpsPanel(panel, area);

    Button& doubleHand = AddDoubleHandButton(area);
    panel.doubleHandButton = doubleHand;
    // The label and icon are handed over separately, along with a second sprite, so that the panel
    // can change what the button shows.
    panel.doubleHandRewardButtonLabel = CaptionOf(doubleHand);
    // Relies on AddIcon naming the object "double_hand" after its icon.
    panel.middleIcon = doubleHand.GetObject().Find("double_hand")->Get<Image>();
    panel.doubleShootImage = Sprite::Icon("double_gun");
}

void BuildFlyingCoin(Object& coin) {
    coin.name = "Flying Coin";
    coin.Add<Rect>(Vec2{96});
    coin.Add<Image>(Sprite::Icon("coin"));
}

// Has a canvas of its own, so it can be shown without belonging to a panel. The notice starts
// fully transparent and appears once its text is given some alpha.
void BuildNoVideoMessage(Object& message) {
    message.name = "No Video Message";
    message.Add<Rect>();
    message.Add<Canvas>(1);
    // At this height the offers and the level-completed screen have only a picture.
    AddNotice(message, "No video available right now", {{0, 330}}, Palette::BAD);
}

void AddRecordingCursor(GameScene& scene) {
    auto& panel = scene.AddPanel<RecordingPanel>("Recording Cursor");
    panel.handImage = OpenHand();
    panel.tapHandImage = PressingHand();
    panel.imageObject = AddImage(panel.GetObject(), "Hand", OpenHand(), Vec2{170}).GetObject();
    // Hidden until something asks for the cursor; both hand sprites are already with the panel.
    panel.imageObject->SetActive(false);
}

Tween OpenCurtain(Component& animation) {
    Object& curtain = animation.GetObject();
    // The slow start of the easing keeps the curtain dense at first: halfway through it has lost
    // just a quarter of its alpha.
    const Tween fade = animation.AnimateAlpha(curtain.Get<Image>(), 0).Over(CURTAIN_SECONDS);
    // Runs in real time, so a stopped or slowed game cannot leave the curtain closed. Destroying
    // it at the end also gives presses back to the screens below.
    return fade.Eased(Ease::InQuad).InRealTime().Then([&curtain] { curtain.Destroy(); });
}

} // namespace

void AddPlayScreens(GameScene& scene) {
    // These are functions and not finished objects, so the controller can have a fresh coin or
    // message built each time.
    scene.controller.moneyImage = BuildFlyingCoin;
    scene.controller.noAdsObject = BuildNoVideoMessage;
    AddExperienceMeter(scene);
    AddStartScreen(scene);
    AddUpgradeButtons(scene);
    AddInLevelScreen(scene);
}

void AddOverlays(GameScene& scene) {
    AddRecordingCursor(scene);
    // The level is built a step or two after the scene; the curtain hides that. It also takes the
    // second half of a double tap on the last screen, which would otherwise buy an upgrade.
    Object& curtain = AddGroup(scene.canvas, "Curtain");
    curtain.Add<Image>(Sprite{}, Color::Hex(0x8FD0FF)).takesPresses = true;
    curtain.Add<TweenAnimation>(OpenCurtain);
}
