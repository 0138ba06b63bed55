/*
 * Builds the three rewarded offers and hands two of them to a PopupManager. AddOfferCard makes
 * what they have in common: the card, the picture spot and the video, token and refusal buttons,
 * which it stores in the OfferPopup base. Each offer then fills the two boxes it gets back, one
 * for the picture and one for the details, and stores in its own popup the texts and images that
 * change.
 */
#include "content/screens/offer_popups.h"

#include "content/guns/gun_parts.h"
#include "content/scenes/game_scene.h"
#include "content/screens/ui_kit.h"
#include "ui/counters/skip_ads_counter_controller.h"
#include "ui/popups/additional_gun_parts_popup.h"
#include "ui/popups/glove_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/skill_gate_popup.h"

using namespace Ui;

namespace {

// Marks what the player would gain, in the glove, star and parts offers alike.
constexpr Color GAIN = Palette::GOOD.Lighter(0.25f);

// Where an offer puts its big picture, and what it says about the reward.
struct OfferCard {
    // Two empty boxes inside the card; what goes into them is placed from their centres.
    Object &picture, &details;
};

OfferCard AddOfferCard(OfferPopup& popup, std::string title, Color color) {
    constexpr Spot PICTURE_SPOT{{0, 395}};
    // A little low, to leave the top bar free.
    Object& card = AddDialog(popup.GetObject(), std::move(title), {900, 1480}, color, {{0, -100}});
    // The rays hang on the card and not in the picture box, so the pulse below does not scale
    // them.
    AddRays(card, 620, PICTURE_SPOT);
    Object& picture = AddBox(card, "Picture", {}, PICTURE_SPOT);
    Pulse(picture, 1.05f);
    Object& details = AddBox(card, "Details", {}, {{0, 20}});

    popup.WatchRewardedButton =
        AddButton(card, "Video Button", "GET IT", VIDEO, {{0, -255}}, {660, 190}, "video");
    Pulse(popup.WatchRewardedButton->GetObject(), 1.04f);
    popup.SkipAdsButton = AddTokenButton(card, {{0, -445}});
    // The caption is the token button's first text, which starts empty, and not the word "USE".
    popup.SkipAdsText = CaptionOf(*popup.SkipAdsButton);
    popup.NoThanksButton = AddNoThanksButton(card, {{0, -610}});
    return {picture, details};
}

// Makes one line of the glove's statistics. The two texts go straight into the popup's fields
// through the references, while the row itself is returned. Rows are made without a position, so
// they lie on one another until the popup lays them out.
Object& AddStatRow(Object& rows, const std::string& label, const std::string& icon, Ref<Text>& currentText,
                   Ref<Text>& increaseText) {
    Object& row = AddPill(rows, label, {740, 76});
    AddIcon(row, icon, 82, {{46, 0}, Anchor::LEFT});
    AddText(row, label, 42, {{-95, 0}}, 340).align = Text::Align::Left;
    currentText = AddText(row, "", 50, {{165, 0}}, 160);
    currentText->align = Text::Align::Right;
    // Current values are right-aligned and end at 245; the increase begins at 257, so the two read
    // as a pair.
    increaseText = AddText(row, "", 62, {{302, 0}}, 90);
    increaseText->color = GAIN;
    return row;
}

GlovePopup& AddGlovePopup(GameScene& scene) {
    auto& popup = scene.AddPanel<GlovePopup>("Glove Popup");
    const OfferCard card = AddOfferCard(popup, "NEW GLOVE!", Palette::ORANGE);
    // The picture starts without a sprite, since which glove is offered is not known here.
    popup.itemImage = AddImage(card.picture, "Glove", {}, Vec2{490});

    // The popup lays its rows out about (75, -65).
    Object& rows = AddBox(card.details, "Stats", {}, {{-75, 65}});
    popup.gloveStats = {
        AddStatRow(rows, "SCREW POWER", "upgrade_power", popup.screwPowerCurrentText,
                   popup.screwPowerIncreaseText),
        AddStatRow(rows, "SCREW RATE", "upgrade_rate", popup.screwRateCurrentText,
                   popup.screwRateIncreaseText),
        AddStatRow(rows, "INCOME", "upgrade_income", popup.incomeCurrentText, popup.incomeIncreaseText)};
    // Added after the dialog, so that the token count lies above its dimmer.
    popup.skipAdsCounterController = AddTokenCounter(AddSafeArea(popup.GetObject()));
    return popup;
}

// Builds a labelled row with two stars in each place: a dark one that stays as the empty slot, and
// over it a bright one that is returned. Hiding or shrinking a returned star therefore shows the
// slot beneath.
SkillGatePopup::StarRow AddStarRow(Object& parent, const std::string& label, Color labelColor, float starSize,
                                   float y) {
    constexpr float FIRST_X = -110, SPACING = 102;
    constexpr Color EMPTY = Color::Hex(0x4A5090);
    Object& row = AddPill(parent, label, {740, starSize + 10}, {{0, y}});
    AddText(row, label, 52, {{-270, 0}}).color = labelColor;
    SkillGatePopup::StarRow stars;
    for (size_t i = 0; i < stars.size(); ++i) {
        // Places go from left to right, with the first at -110, the second at -8 and the third at
        // 94. Their number follows the StarRow type.
        const Spot spot{{FIRST_X + SPACING * static_cast<float>(i), 0}};
        AddIcon(row, "star", starSize, spot).color = EMPTY;
        stars[i] = AddIcon(row, "star", starSize, spot);
    }
    return stars;
}

SkillGatePopup& AddSkillGatePopup(GameScene& scene) {
    auto& popup = scene.AddPanel<SkillGatePopup>("Skill Gate Popup");
    const OfferCard card = AddOfferCard(popup, "SKILL BOOST!", Palette::TOKEN);
    AddIcon(card.picture, "skill_gate", 390, {{0, 25}});
    AddText(card.details, "Skill gates start with more stars", 46, {{0, 150}}, 780);
    popup.oldGateStars = AddStarRow(card.details, "NOW", Color::WHITE, 76, 60);
    // Larger stars make the offered row stand out. It is 110 tall against 86, and the two heights
    // leave 14 between the rows.
    popup.newGateStars = AddStarRow(card.details, "NEW", GAIN, 100, -52);
    return popup;
}

void AddGunPartsPopup(GameScene& scene) {
    constexpr int SHOWN_GUN_LEVEL = 3;
    constexpr float SPACING = 192;
    auto& popup = scene.AddPanel<AdditionalGunPartsPopup>("Gun Parts Popup");
    const OfferCard card = AddOfferCard(popup, "EXTRA PARTS!", Palette::GOOD);
    // The picture is rendered from a gun's mesh, so it needs no drawn icon.
    const Sprite gun = Sprite::OfModel("Offered Gun", [] { return WholeGunMesh(SHOWN_GUN_LEVEL); },
                                       {.turn = {-18, -72, 0}, .pixels = 320, .outlineColor = Palette::INK});
    AddImage(card.picture, "Gun", gun, Vec2{540});
    popup.amountText = AddText(card.details, "", 60, {{0, 130}}, 780);

    // Centres four tiles about zero, at -288, -96, 96 and 288. Tiles are 172 wide, which leaves
    // gaps of 20. A fifth part would need a new starting point.
    float x = -1.5f * SPACING;
    for (MergeItemType type :
         {MergeItemType::Barrel, MergeItemType::Body, MergeItemType::Scope, MergeItemType::Mag}) {
        Object& tile = AddPill(card.details, "Part", Vec2{172}, {{x, -15}});
        AddImage(tile, "Icon", GunPartIcon(type), Vec2{140});
        AddText(tile, "+", 96, {{62, 60}}).color = GAIN;
        x += SPACING;
    }
}

} // namespace

void AddOfferPopups(GameScene& scene) {
    auto& manager = scene.root.AddChild("Popup Manager").Add<PopupManager>();
    // The manager holds the glove and skill-gate popups; the gun-parts popup is built without
    // being handed to it.
    manager.glovePopup = AddGlovePopup(scene);
    manager.skillGatePopup = AddSkillGatePopup(scene);
    AddGunPartsPopup(scene);
}
