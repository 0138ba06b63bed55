/*
 * Fills the loading bar in two parts: most of it over a configured time, the rest only once
 * LevelManager reports a loaded level, and then changes the scene.
 */
#include "core/level_controller.h"

#include "core/game_controller.h"
#include "core/level_manager.h"
#include "core/remote_variables.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"

namespace {

constexpr float FILL_WHILE_LOADING = 0.95f;
constexpr float LAST_FILL_SECONDS = 0.2f;

} // namespace

void LevelController::OnStart() {
    StartRoutine(FillBarAndLeave());
}

Routine LevelController::FillBarAndLeave() {
    AnimateFill(loadObject, FILL_WHILE_LOADING).Over(RemoteVariables::loading_screen_time);
    // Waits as long as the fill above takes. A level that loads more slowly leaves the bar
    // standing at 0.95.
    co_await Seconds{RemoteVariables::loading_screen_time};
    while (!LevelManager::instance->isCurrentLevelLoaded) co_await NextStep{};

    AnimateFill(loadObject, 1).Over(LAST_FILL_SECONDS);
    co_await Seconds{LAST_FILL_SECONDS};
    if (!isNextSceneLoaded) LoadNextScene();
}

void LevelController::LoadNextScene() {
    isNextSceneLoaded = true;
    Scene::Load(GameController::LEVEL_BASE);
}
