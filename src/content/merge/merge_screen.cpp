/*
 * Builds the widgets of the merge screen and stores them in the fields of MergePanelController,
 * the one thing that the functions here share. No press is handled here: the builders only place
 * objects and hand them over. AddMergeScreen calls them in turn, with the backdrop on the panel
 * itself and the rest inside the safe area. The tutorial finds the buttons through the same spots
 * that place them, so that a moved button takes its hand or arrow along.
 */
#include "content/merge/merge_screen.h"

#include "content/guns/gun_parts.h"
#include "content/scenes/game_scene.h"
#include "content/screens/ui_kit.h"
#include "engine/render/animator.h"
#include "engine/widgets/canvas.h"
#include "ui/counters/collectable_counter_controller.h"
#include "ui/counters/skip_ads_counter_controller.h"
#include "workshop/merge/merge_panel_controller.h"
#include "workshop/merge/part_models.h"

using namespace Ui;

namespace {

constexpr float DOCK_HEIGHT = 510;
constexpr float PARTS_Y = 408, ACTIONS_Y = 170, ACTION_PITCH = 346;
constexpr Vec2 ACTION_SIZE{326, 274};
constexpr Spot MERGE_SPOT{{0, ACTIONS_Y}, Anchor::BOTTOM},
    FIGHT_SPOT{{ACTION_PITCH, ACTIONS_Y}, Anchor::BOTTOM};

// In the order in which the auto-merge uses them.
constexpr std::array PART_ORDER{MergeItemType::Body, MergeItemType::Mag, MergeItemType::Scope,
                                MergeItemType::Barrel};
// Index for index with PART_ORDER, since AddPartButtons reads both with the same place: reorder
// one and the other must follow.
constexpr std::array PART_CAPTIONS{"BODY", "MAGAZINE", "SCOPE", "BARREL"};
constexpr float PART_PITCH = 260;
constexpr Spot DAMAGE_SPOT{{0, -186}, Anchor::TOP};

Spot PartSpot(size_t place) {
    // Place 0 lands at x = -390 and place 3 at 390. The float literal converts the unsigned place
    // before the subtraction, so that the left half goes negative and does not wrap.
    return {{(place - 1.5f) * PART_PITCH, PARTS_Y}, Anchor::BOTTOM};
}

// It also hides the front of the bench and the waiting hands, so it reaches down past any cut-out.
void AddDock(Object& area) {
    constexpr float BELOW = 200;
    // The card is 710 high with its middle at 155, so it spans -200 to 510. Its image takes
    // presses, so that one that misses a button does not reach the bench.
    AddCard(area, "Dock", {1160, DOCK_HEIGHT + BELOW}, {{0, (DOCK_HEIGHT - BELOW) / 2}, Anchor::BOTTOM})
        .Get<Image>()
        ->takesPresses = true;
    // These show where a button is yet to come, or has been used up.
    for (float x : {-ACTION_PITCH, 0.f, ACTION_PITCH}) {
        AddImage(area, "Socket", Sprite::RoundedBox(40), ACTION_SIZE - 12.f, {{x, ACTIONS_Y}, Anchor::BOTTOM},
                 CARD.Darker(0.26f));
    }
}

void AddPartButtons(Object& area, MergePanelController& panel) {
    for (size_t place = 0; place < PART_ORDER.size(); ++place) {
        const MergeItemType type = PART_ORDER[place];
        Object& plate =
            AddImage(area, "Part Button", Sprite::RoundedBox(36), {244, 152}, PartSpot(place)).GetObject();
        auto& button = plate.Add<Button>();
        button.normalColor = Palette::INK;
        button.disabledColor = Palette::INK.Mixed(CARD, 0.35f);
        AddText(plate, "0", 76, {{60, 16}}, 96);
        AddText(plate, PART_CAPTIONS[place], 32, {{0, -50}}).color = Palette::ICE;
        Image& icon = AddImage(plate, "Icon", GunPartIcon(type, 0), Vec2{104}, {{-50, 18}});
        // OfPartType picks the field by type, and its arguments go body, scope, barrel, magazine,
        // which is not the order of PART_ORDER. A swapped pair would compile and wire the wrong
        // part.
        OfPartType(type, panel.bodyButton, panel.scopeButton, panel.barrelButton, panel.magButton) = button;
        OfPartType(type, panel.bodyIcon, panel.scopeIcon, panel.barrelIcon, panel.magIcon) = icon.GetObject();
    }
}

Button& AddActionButton(Object& area, std::string name, std::string caption, const std::string& icon,
                        Color color, Spot spot) {
    Button& button = AddButton(area, std::move(name), std::move(caption), color, spot, ACTION_SIZE);
    CaptionOf(button).size = 70;
    CaptionOf(button).GetObject().SetLocalPosition({0, -62, 0});
    AddIcon(button.GetObject(), icon, 136, {{0, 46}});
    return button;
}

void AddActionButtons(Object& area, MergePanelController& panel) {
    panel.mergeButton = AddActionButton(area, "Merge Button", "MERGE", "merge", Palette::ORANGE, MERGE_SPOT);
    panel.mergeButtonText = CaptionOf(*panel.mergeButton);
    panel.fightButton = AddActionButton(area, "Fight Button", "FIGHT", "crosshair", MAIN, FIGHT_SPOT);
    panel.fightButtonText = CaptionOf(*panel.fightButton);
}

// Fits two buttons into the height of one action button: the video offer and, as its child, the
// token button below. The pitch is 274 - 134 = 140, so the offer is centred at 170 + 70 = 240 and
// the token button at 100. Together they span 33 to 307, with a gap of 6 between them.
void AddOffer(Object& area, MergePanelController& panel) {
    constexpr Vec2 SIZE{ACTION_SIZE.x, 134};
    constexpr float PITCH = ACTION_SIZE.y - SIZE.y;
    Button& offer = AddButton(area, "Additional Parts Button", "", VIDEO,
                              {{-ACTION_PITCH, ACTIONS_Y + PITCH / 2}, Anchor::BOTTOM}, SIZE, "video");
    Object& object = offer.GetObject();
    Text& amount = CaptionOf(offer);
    amount.size = 46;
    amount.GetObject().SetLocalPosition({46, -10, 0});
    panel.additionalPartsButton = offer;
    panel.additionalGunPartsLevelText = amount;
    panel.additionalGunPartsText = AddText(object, "EXTRA", 34, {{46, 33}});
    // Found by the icon name given to AddButton above, so the two strings have to stay the same.
    panel.additionalPartsRewardedIcon = object.Find("video");

    panel.additionalPartsSkipAdsField = AddTokenButton(object, {{0, -PITCH}}, SIZE);
    panel.additionalPartsSkipAdsText = CaptionOf(*panel.additionalPartsSkipAdsField);
}

// In the corner where other screens have a button.
Text& AddRecordSticker(Object& card) {
    constexpr Spot SPOT{{-392, 66}};
    Object& sticker = AddCard(card, "Sticker", {220, 136}, SPOT, Palette::BAD).SetLocalEuler({0, 0, 8});
    Text& text = AddText(card, "NEW\nRECORD!", 40, {SPOT.offset + Vec2{0, 8}}, 190);
    Object& caption = text.GetObject().SetLocalEuler({0, 0, 8});
    // Only the text is handed to the panel, so the sticker copies its active state from here. The
    // animator sits on the card because a hidden sticker could not wake itself. Both captured
    // objects are children of that card.
    card.Add<Animator>().pose = [&](const Animator&) { sticker.SetActive(caption.IsActive()); };
    return text;
}

void AddDamagePanel(Object& area, MergePanelController& panel) {
    Object& card = AddCard(area, "DPS Panel", {560, 124}, DAMAGE_SPOT);
    card.Get<Image>()->takesPresses = true;
    panel.dpsPanel = card;
    AddIcon(card, "flame", 84, {{-222, 10}});
    panel.currentDPSText = AddText(card, "", 76, {{-88, 8}}, 180);
    AddText(card, "DPS", 36, {{46, -2}}).color = Palette::ICE;
    AddText(card, "BEST", 32, {{182, 28}}).color = Palette::MONEY;
    panel.bestDPSText = AddText(card, "", 42, {{182, -10}}, 140);
    panel.newDPSRecordText = AddRecordSticker(card);
}

// The tutorial's cards stand over the empty belt, above its one slot.
Object& AddHintCard(Object& step, std::string title, std::string text, float height) {
    // The lower edge stays at -50 whatever the height, so a taller card grows upwards: with 500
    // the middle is at 200.
    constexpr float BOTTOM = -50;
    Object& card = AddCard(step, "Hint", {900, height}, {{0, BOTTOM + height / 2}}, Palette::INDIGO);
    PopIn(card);
    AddText(card, std::move(title), 80, {{0, -84}, Anchor::TOP}, 800).color = Palette::MONEY;
    AddText(card, std::move(text), 50, {{0, -200}, Anchor::TOP}, 800);
    return card;
}

Button& AddDoneButton(Object& card) {
    Button& button = AddButton(card, "Done Button", "OK", MAIN, {{0, 124}, Anchor::BOTTOM}, {400, 150});
    Pulse(button.GetObject());
    return button;
}

// Two bodies, and the better one that they make.
void AddMergePicture(Object& card) {
    constexpr float Y = 140;
    const auto addBody = [&card](int level, float x, float size) {
        AddImage(card, "Body", GunPartIcon(MergeItemType::Body, level), Vec2{size}, {{x, Y}, Anchor::BOTTOM});
    };
    addBody(0, -300, 170);
    AddText(card, "+", 90, {{-172, Y}, Anchor::BOTTOM});
    addBody(0, -44, 170);
    AddText(card, "=", 90, {{92, Y}, Anchor::BOTTOM});
    addBody(1, 268, 230);
}

// From the left and above, so that it hides neither the caption nor runs off the screen.
void PointAt(Object& step, Spot button) {
    AddTappingHand(step, {button.offset + Vec2{-84, 70}, button.anchor})
        .GetObject()
        .SetLocalEuler({0, 0, 200});
}

// Builds a group for each step. The parts and damage steps carry an OK button, while the merge and
// fight steps point a hand at the real button instead. The field names do not match up: the damage
// step's group is fourthStepParent, but its button goes into thirdStepDoneButton.
void AddTutorial(Object& area, MergePanelController& panel) {
    panel.firstStepParent = AddGroup(area, "Parts Step");
    panel.firstStepDoneButton =
        AddDoneButton(AddHintCard(*panel.firstStepParent, "Gun parts!",
                                  "The parts you collect wait below.\nYou have two gun bodies.", 500));
    // The card speaks of bodies, so this relies on Body coming first in PART_ORDER. The arrow
    // stands at 408 + 140 = 548, just over the dock, and the half turn makes it point down.
    Object& arrow =
        AddIcon(*panel.firstStepParent, "arrow_up", 130, {PartSpot(0).offset + Vec2{0, 140}, Anchor::BOTTOM})
            .GetObject();
    Pulse(arrow.SetLocalEuler({0, 0, 180}), 1.2f);

    panel.secondStepParent = AddGroup(area, "Merge Step");
    AddMergePicture(
        AddHintCard(*panel.secondStepParent, "Merge them!", "Two of a kind make\none better part.", 530));
    PointAt(*panel.secondStepParent, MERGE_SPOT);

    panel.fourthStepParent = AddGroup(area, "Damage Step");
    panel.thirdStepDoneButton = AddDoneButton(AddHintCard(
        *panel.fourthStepParent, "Your first gun!", "Better parts deal more\ndamage every second.", 500));
    Pulse(AddIcon(*panel.fourthStepParent, "arrow_up", 130, {DAMAGE_SPOT.offset - Vec2{0, 140}, Anchor::TOP})
              .GetObject(),
          1.2f);

    panel.fightStepParent = AddGroup(area, "Fight Step");
    AddHintCard(*panel.fightStepParent, "Ready?", "Take it to the road\nand start shooting!", 320);
    PointAt(*panel.fightStepParent, FIGHT_SPOT);

    for (Ref<Object> step :
         {panel.firstStepParent, panel.secondStepParent, panel.fourthStepParent, panel.fightStepParent}) {
        step->SetActive(false);
    }
}

// It clears towards the tutorial's slot, so that the gun can be admired.
Color BackdropShade(Vec2 point) {
    // There is no shade up to y = 0.44, an alpha of 0.25 at 0.52, and the full 0.5 from 0.6 on.
    return Palette::INK.WithAlpha(0.5f * glm::smoothstep(0.44f, 0.6f, point.y));
}

void AddBackdrop(Object& screen) {
    // The shade varies only with y, so a width of 4 is enough. As the image takes presses, it
    // starts disabled.
    auto& backdrop = screen.Add<Image>(Sprite::Painted("merge backdrop", 4, 64, BackdropShade));
    backdrop.takesPresses = true;
    backdrop.SetEnabled(false);
}

} // namespace

void AddMergeScreen(GameScene& scene) {
    auto& panel = scene.AddPanel<MergePanelController>("Merge Screen");
    panel.GetObject().Add<Canvas>();
    AddBackdrop(panel.GetObject());

    Object& area = AddSafeArea(panel.GetObject());
    panel.levelText = AddLevelCaption(area);
    panel.collectableCounter = AddMoneyCounter(area);
    panel.skipAdsCounter = AddTokenCounter(area);
    AddDamagePanel(area, panel);

    AddDock(area);
    AddPartButtons(area, panel);
    AddOffer(area, panel);
    AddActionButtons(area, panel);

    panel.newBodyLevelUnlockedText = AddNotice(area, "", {{0, DOCK_HEIGHT + 40}, Anchor::BOTTOM}, MAIN);
    panel.noAvailableSpotText = AddNotice(area, "No free spot on the table!", {}, Palette::BAD);
    AddTutorial(area, panel);
}
