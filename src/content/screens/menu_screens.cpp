/*
 * Builds the game-over, pause and settings screens, each as a dimmed dialog card whose buttons,
 * texts and images are stored in the fields of its panel. The cards share a width and two button
 * places measured from the bottom edge, so a taller card gains room at the top without moving its
 * buttons. What a press does is left to the panels.
 */
#include "content/screens/menu_screens.h"

#include "content/scenes/game_scene.h"
#include "content/screens/ui_kit.h"
#include "ui/game_over_panel.h"
#include "ui/pause_panel.h"
#include "ui/settings_panel.h"

using namespace Ui;

namespace {

constexpr float CARD_WIDTH = 800;
// With centres 360 and 160 above the card's bottom, the main button covers 265 to 455 and the side
// button 85 to 235, which leaves 30 between them. Content above them has to stay higher than 455.
constexpr Vec2 MAIN_BUTTON_SIZE{640, 190}, SIDE_BUTTON_SIZE{560, 150};

// The pause and settings cards stand still over a frozen game, so that a paused game costs nothing to show;
// only the game-over card's button beckons.
Button& AddMainButton(Object& card, std::string name, std::string caption, const std::string& icon) {
    return AddButton(card, std::move(name), std::move(caption), MAIN, {{0, 360}, Anchor::BOTTOM},
                     MAIN_BUTTON_SIZE, icon);
}

Button& AddSideButton(Object& card, std::string name, std::string caption, const std::string& icon) {
    return AddButton(card, std::move(name), std::move(caption), PLAIN, {{0, 160}, Anchor::BOTTOM},
                     SIDE_BUTTON_SIZE, icon);
}

void AddGameOverScreen(GameScene& scene) {
    auto& panel = scene.AddPanel<GameOverPanel>("Game Over Screen");
    Object& card = AddDialog(panel.GetObject(), "LEVEL FAILED", {CARD_WIDTH, 1130}, Palette::BAD);
    AddRays(card, 520, {{0, 240}}, Palette::BAD.WithAlpha(0.7f));
    // The delay lets the card come first; until then the icon has no size at all.
    PopIn(AddIcon(card, "broken_screw", 380, {{0, 240}}).GetObject(), 0.15f);

    panel.level = AddPill(card, "Level", {310, 96}, {{-175, -20}});
    panel.levelText = AddText(*panel.level, "", 58, {}, 260);
    panel.collectable = AddPill(card, "Money", {290, 96}, {{185, -20}});
    panel.collectableText = AddText(*panel.collectable, "", 58, {{30, 0}}, 180);
    // The coin overhangs its pill: the pill begins at 40 and the coin covers 14 to 122. The amount
    // is moved 30 to the right, so that its 180 units begin at 125, just clear of the coin.
    AddIcon(*panel.collectable, "coin", 108, {{28, 0}, Anchor::LEFT});

    panel.tapToRestartButton = AddMainButton(card, "Restart Button", "TRY AGAIN", "retry");
    Pulse(panel.tapToRestartButton->GetObject(), 1.04f);
    panel.settingsButton = AddSideButton(card, "Settings Button", "SETTINGS", "gear");
}

void AddPauseScreen(GameScene& scene) {
    auto& panel = scene.AddPanel<PausePanel>("Pause Screen");
    Object& card = AddDialog(panel.GetObject(), "PAUSED", {CARD_WIDTH, 640}, Palette::ORANGE);
    panel.tapToContinue = AddMainButton(card, "Continue Button", "CONTINUE", "play");
    panel.settingsButton = AddSideButton(card, "Settings Button", "SETTINGS", "gear");
}

// Points into the card's widgets without owning them. It serves to carry them to the panel's
// fields.
struct SwitchRow {
    Button& button;
    // Both icons are on the same spot, so just one of them should be active at a time.
    Object &onIcon, &offIcon;
};

// The height y is measured down from the card's top, so it is negative. Rows are 170 tall; at -230
// and -425 they leave 25 between them.
SwitchRow AddSwitchRow(Object& card, const std::string& label, const std::string& icon, float y) {
    constexpr Spot ICON_SPOT{{85, 0}, Anchor::LEFT};
    Object& row = AddPill(card, label, {700, 170}, {{0, y}, Anchor::TOP});
    AddText(row, label, 54, {{-50, 0}}, 280).align = Text::Align::Left;
    // The track is itself the button. It starts without a sprite, and the panel holds the two
    // switch sprites that can go on it.
    Image& track = AddImage(row, "Switch", {}, {228, 130}, {{-132, 0}, Anchor::RIGHT});
    // The icon names are built from the prefix: "sound" needs both "sound_on" and "sound_off" to
    // exist.
    return {track.GetObject().Add<Button>(), AddIcon(row, icon + "_on", 116, ICON_SPOT).GetObject(),
            AddIcon(row, icon + "_off", 116, ICON_SPOT).GetObject()};
}

void AddSettingsScreen(GameScene& scene) {
    auto& panel = scene.AddPanel<SettingsPanel>("Settings Screen");
    Object& card = AddDialog(panel.GetObject(), "SETTINGS", {CARD_WIDTH, 1020}, VIDEO);
    panel.enabledButtonImage = Sprite::Icon("switch_on");
    panel.disabledButtonImage = Sprite::Icon("switch_off");

    // The second row ends 510 below the top of the 1020-high card, which leaves 55 above the main
    // button.
    const SwitchRow sound = AddSwitchRow(card, "SOUND", "sound", -230);
    panel.soundButton = sound.button;
    panel.soundOnImage = sound.onIcon;
    panel.soundOffImage = sound.offIcon;
    const SwitchRow vibration = AddSwitchRow(card, "VIBRATION", "vibration", -425);
    panel.vibrationButton = vibration.button;
    panel.vibOnImage = vibration.onIcon;
    panel.vibOffImage = vibration.offIcon;

    panel.closeButton = AddMainButton(card, "Close Button", "DONE", "check");
    panel.privacyButton = AddSideButton(card, "Privacy Button", "PRIVACY", "shield");
}

} // namespace

void AddMenuScreens(GameScene& scene) {
    AddGameOverScreen(scene);
    AddPauseScreen(scene);
    AddSettingsScreen(scene);
}
