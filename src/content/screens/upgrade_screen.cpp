/*
 * Builds two side panels and wires their widgets into the controllers that run them: the
 * experience bar with a medal at each end, and a row of four upgrade cards. The builders create
 * objects and fill in the controllers' fields; the texts for prices and levels start empty. On a
 * card, the ways of paying are stacked in one spot at the foot, over a row of stars. The two
 * experience controllers sit on objects of their own under the scene's root, not inside the
 * panels.
 */
#include "content/screens/upgrade_screen.h"

#include "content/data_assets.h"
#include "content/scenes/game_scene.h"
#include "content/screens/ui_kit.h"
#include "engine/render/animator.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/screen_burst.h"
#include "ui/side_panels/slider_panel.h"
#include "ui/side_panels/upgrade_button_controller.h"
#include "ui/side_panels/upgrade_panel.h"
#include "workshop/meters/screw_driver_button_slider_controller.h"
#include "workshop/meters/screwdriver_slider_controller.h"

using namespace Ui;

namespace {

constexpr Color EXPERIENCE = Color::Hex(0x5FE3FF);

constexpr Vec2 CARD_SIZE{250, 350};
// Cards 250 wide at a pitch of 262 leave gaps of 12, and four of them span 3 * 262 + 250 = 1036.
constexpr float CARD_PITCH = 262, CARD_MARGIN = 18;
// The foot of a card says how it can be paid for.
constexpr Vec2 FOOT_SIZE{226, 130};
constexpr Spot FOOT_SPOT{{0, 86}, Anchor::BOTTOM};
// Just above the card's top edge, so an icon 112 tall stands out by 58 and overlaps the card by
// 54.
constexpr Spot ICON_SPOT{{0, 2}, Anchor::TOP};

struct UpgradeLook {
    const char *name, *icon;
    Color color;
};

std::vector<Burst> Sparkles(Color color, int count) {
    return {{.sprite = Sprite::Icon("sparkle"),
             .colors = {color, Color::WHITE},
             .count = count,
             .life = {0.52f, 0.6f},
             .speed = {250, 600},
             .size = {50, 76},
             .spread = 80,
             .drag = 3,
             .endSize = 0.6f,
             .spin = 300,
             .fades = false}};
}

// A round badge on an end of the experience bar.
Object& AddMedal(Object& bar, Vec2 side, Color color) {
    constexpr float SIZE = 104, RIM = 7;
    Object& medal =
        AddImage(bar, "Medal", Sprite::Circle(), Vec2{SIZE}, {{}, side}, Palette::INK).GetObject();
    AddImage(medal, "Face", Sprite::Circle(), Vec2{SIZE - 2 * RIM}, {}, color);
    return medal;
}

void AddNextScrewdriver(ScrewdriverSliderController& meter, Object& medal) {
    Object& star = AddIcon(medal, "star", 76, {{0, 4}}).GetObject();
    meter.nextScrewdriverImage = AddImage(medal, "Next Screwdriver", {}, Vec2{96}, {{0, 6}});
    Object& picture = meter.nextScrewdriverImage->GetObject();
    Pulse(picture);
    // The star shows only while the picture is inactive. The animator sits on the medal and not on
    // the picture, so that switching the picture off does not stop it.
    medal.Add<Animator>().pose = [&star, &picture](const Animator&) { star.SetActive(!picture.IsActive()); };
    meter.nextLevelText = AddText(medal, "", 36, {{0, -64}});
}

// What stays at the foot when no way of paying covers it.
void AddMaxStars(Object& card) {
    // At 210 by 104 it is smaller than FOOT_SIZE and shares its middle, so that a button shown
    // there hides it wholly.
    Object& foot = AddPill(card, "Max", {210, 104}, FOOT_SPOT);
    AddIcon(foot, "star", 62, {{-62, -6}});
    AddIcon(foot, "star", 62, {{62, -6}});
    AddIcon(foot, "star", 88);
}

void AddWaysToPay(UpgradeButtonController& controller) {
    Object& card = controller.GetObject();
    AddMaxStars(card);
    // Only a picture: it gets no Button, as paying with money is a press on the card itself.
    Object& buy = AddCard(card, "Buy", FOOT_SIZE, FOOT_SPOT, MAIN);
    AddText(buy, "BUY", 52, {{32, 8}});
    Pulse(AddIcon(buy, "arrow_up", 66, {{-58, 8}}).GetObject(), 1.18f);
    controller.shineEffect = buy;

    controller.useSkipAdsButton = AddButton(card, "Token Button", "", TOKEN, FOOT_SPOT, FOOT_SIZE, "token");
    controller.skipAdsAmountText = CaptionOf(*controller.useSkipAdsButton);
    controller.watchRewardedButton =
        AddButton(card, "Video Button", "FREE", VIDEO, FOOT_SPOT, FOOT_SIZE, "video");
}

// The icon jumps and throws sparkles when the card is bought with money or tokens.
void CelebratePurchases(UpgradeButtonController& controller, Object& icon) {
    auto& sparkles = icon.AddChild("Sparkles").Add<ScreenBurst>(Sparkles(Palette::MONEY, 14));
    Button::OnAnyClick.Subscribe(&sparkles, [&controller, &sparkles](Button& clicked) {
        // The event tells of every button, so each card picks out the clicks that belong to its
        // own controller. The next line leaves out the upgrade that is paid for by video.
        if (clicked.GetObject().GetInParents<UpgradeButtonController>().Get() != &controller) return;
        if (&clicked == controller.watchRewardedButton.Get()) return;
        sparkles.Play();
        // The sparkles are a child of the icon, so it is the icon that jumps.
        sparkles.Animate(sparkles.GetObject().Parent()).PunchScale(Vec3{0.4f}, 6, 0.5f).Over(0.35f);
    });
}

Object& AddUpgradeButton(Object& row, std::shared_ptr<UpgradeVariable> upgrade, const UpgradeLook& look) {
    // Counted before the card joins the row, the children number 0 to 3, which puts the middles at
    // -393, -131, 131 and 393. The row must therefore hold nothing but cards, and the 1.5 must
    // change if their number does.
    const float x = (static_cast<float>(row.ChildCount()) - 1.5f) * CARD_PITCH;
    Object& card = AddCard(row, look.name, CARD_SIZE, {{x, CARD_MARGIN + CARD_SIZE.y / 2}, Anchor::BOTTOM},
                           Color::WHITE);
    PopIn(card);
    auto& button = card.Add<Button>();
    button.normalColor = look.color;
    button.disabledColor = look.color.Mixed(Palette::STEEL, 0.35f);

    auto& controller = card.Add<UpgradeButtonController>();
    controller.upgradeVar = std::move(upgrade);
    controller.upgradeButtonShownPanels = Panel::startPanel;
    // Added before the icon, so that the rays lie behind it.
    controller.sphereEffect = AddRays(card, 230, ICON_SPOT, Color::WHITE).GetObject();
    CelebratePurchases(controller, AddIcon(card, look.icon, 112, ICON_SPOT).GetObject());
    AddText(card, look.name, 42, {{0, 98}}, 216);
    controller.buttonLevelText = AddText(card, "", 32, {{0, 56}}, 216);
    controller.buttonMoneyIcon = AddIcon(card, "coin", 48, {{-50, 6}});
    controller.buttonPriceText = AddText(card, "", 46, {{42, 6}}, 124);
    // Prices of different lengths then all start beside the coin.
    controller.buttonPriceText->align = Text::Align::Left;
    AddWaysToPay(controller);
    return card;
}

} // namespace

void AddExperienceMeter(GameScene& scene) {
    auto& panel = scene.AddPanel<SliderPanel>("Experience Meter");
    panel.sliderPanelShownPanels = Panel::startPanel | Panel::gamePlayPanel;
    // The meters are filled while their widgets are hidden too, so they stand apart from them.
    auto& meter = scene.root.AddChild("Experience").Add<ScrewdriverSliderController>();

    Object& area = AddSafeArea(panel.GetObject());
    meter.fillArea = AddProgressBar(area, "Bar", {380, 56}, {{0, -180}, Anchor::TOP}, EXPERIENCE);
    // AddProgressBar gives the fill, but the medals and the attractor need the whole bar.
    Object& bar = *meter.fillArea->GetObject().Parent();
    meter.currentLevelText = AddText(AddMedal(bar, Anchor::LEFT, VIDEO), "", 40, {}, 80);
    AddNextScrewdriver(meter, AddMedal(bar, Anchor::RIGHT, Palette::ICE));

    meter.experienceBurst = AddBox(area, "Stars", {}).Add<ScreenBurst>(Sparkles(EXPERIENCE, 5));
    // Beneath the figure of the stroke that throws them.
    meter.experienceBurst->GetObject().Add<Canvas>(-3);
    meter.experienceBurst->attractor = bar;
}

void AddUpgradeButtons(GameScene& scene) {
    auto& panel = scene.AddPanel<UpgradePanel>("Upgrades");
    panel.upgradePanelShownPanels = Panel::startPanel;
    panel.enabledColor = Color::WHITE;
    panel.disabledColor = Color::Hex(0xD9DDEA);

    const DataAssets& assets = DataAssets::Current();
    Object& row = AddSafeArea(panel.GetObject());
    // The order of these calls is the order of the cards from left to right.
    AddUpgradeButton(row, assets.screwdriverPower, {"POWER", "upgrade_power", Color::Hex(0xFF6B78)});
    AddUpgradeButton(row, assets.screwdriverRate, {"SPEED", "upgrade_rate", Color::Hex(0x3FB0FF)});
    AddUpgradeButton(row, assets.income, {"INCOME", "upgrade_income", Color::Hex(0xFFB02E)});
    Object& card =
        AddUpgradeButton(row, assets.screwdriverXp, {"DRIVER", "upgrade_xp", Color::Hex(0x27D3BE)});

    // The meter takes the icon's side.
    card.Find("upgrade_xp")->SetLocalPosition({-68, ICON_SPOT.offset.y, 0});
    scene.root.AddChild("Upgrade Experience").Add<ScrewDriverButtonSliderController>().fillArea =
        AddProgressBar(card, "Bar", {130, 40}, {{48, -4}, Anchor::TOP}, EXPERIENCE);
}
