/*
 * Builds the scene that all levels share, by passing one GameScene through a chain of builders.
 * Each adds its objects and leaves in the shared struct what others need, such as the player
 * controller that AddRunner sets. The order of the calls therefore matters, both for what is
 * already there and for which screen covers which.
 */
#include "content/scenes/game_scene.h"

#include "content/data_assets.h"
#include "content/gates/gun_side_band.h"
#include "content/merge/merge_screen.h"
#include "content/merge/merge_zone.h"
#include "content/plinko/plinko.h"
#include "content/plinko/plinko_screen.h"
#include "content/runner/runner.h"
#include "content/screens/level_completed_screen.h"
#include "content/screens/menu_screens.h"
#include "content/screens/offer_popups.h"
#include "content/screens/play_screens.h"
#include "content/sound_cues.h"
#include "core/item_variable_manager.h"
#include "engine/render/lighting.h"
#include "engine/render/shape.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/rect.h"
#include "ui/destroy_event_system.h"

namespace {

// The braces that fill GameScene are evaluated from left to right, so this runs before the panel
// manager and the canvas are made. The item manager must be set here, because AddRunner writes the
// catalogues into it.
GameController& AddGameController(Object& root) {
    const DataAssets& assets = DataAssets::Current();
    Object& object = root.AddChild("Game Controller");
    auto& controller = object.Add<GameController>();
    controller.Upgrades = {assets.screwdriverPower, assets.screwdriverRate, assets.income,
                           assets.screwdriverXp};
    controller.itemVariableManager = object.Add<ItemVariableManager>();
    return controller;
}

Object& AddCanvas(Object& root) {
    Object& events = root.AddChild("Event System");
    events.Add<EventSystem>();
    events.Add<DestroyEventSystem>();
    Object& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    return canvas;
}

} // namespace

// AddPanel puts the screen's own component on this object and lists it with the panel manager. It
// starts inactive and lies over the panels added before it.
Object& GameScene::AddPanelObject(std::string name) {
    Object& object = canvas.AddChild(std::move(name));
    object.Add<Rect>().Stretch();
    object.SetActive(false);
    return object;
}

void BuildGameScene(Object& root) {
    // Or the models of every landscape, glove and target ever met would pile up.
    ForgetIdleMeshes();

    // The controller comes first: whatever is created after it may read the record.
    GameScene scene{root, AddGameController(root), root.AddChild("Panel Manager").Add<PanelManager>(),
                    AddCanvas(root)};
    root.AddChild("Sun").SetLocalEuler({50, 30, 0}).Add<DirectionalLight>();

    AddRunner(scene);

    AddGunSideBand(scene);
    AddMergeZone(scene);
    AddPlinko(scene);
    AddGameSounds(scene);

    // The screens, from the bottom up.
    AddPlayScreens(scene);
    // A new screen belongs at the place in this list that matches its depth on the canvas.
    AddMergeScreen(scene);
    AddPlinkoScreen(scene);
    AddLevelCompletedScreen(scene);
    AddOfferPopups(scene);
    AddMenuScreens(scene);
    AddOverlays(scene);
}
