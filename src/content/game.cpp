/*
 * Sets up the layers and inline sprites, gives the loading and level scenes their builders, and
 * loads the loading scene, which keeps the level source.
 */
#include "content/game.h"

#include "content/layer_table.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/screens/ui_kit.h"
#include "engine/scene/scene.h"

Game::Game(uint64_t seed, const LevelSource& levels) : engine(seed) {
    SetUpLayers();
    Ui::SetUpInlineSprites();
    Scene::Define(LOADING_SCENE, [levels](Object& root) { BuildLoadingScene(root, levels); });
    Scene::Define(GameController::LEVEL_BASE, BuildGameScene);
    Scene::Load(LOADING_SCENE);
}
